/*
 * Opens the main window on a virtual clock and finds its panels and dialogs, so a test can follow
 * a game without waiting in real time. Each lookup searches the window's object tree afresh.
 * litTile and playersTurn read the board's state, and watchShow steps the clock between such
 * readings.
 */
#include "support/PlayedWindow.h"

#include "support/SilentOutput.h"
#include "windows/board/BoardPanel.h"
#include "windows/dialogs/AboutBox.h"
#include "windows/dialogs/HelpDialog.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/dialogs/ResultDialog.h"

#include <QMenuBar>
#include <QTest>

namespace ostrel::testing {

PlayedWindow::PlayedWindow()
    : window_(std::make_unique<MainWindow>(clock_, std::make_unique<SilentOutput>(), [] { return kSeed; }))
{
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qWarning("the main window was never exposed");
}

BoardPanel* PlayedWindow::board() const
{
    return window_->findChild<BoardPanel*>();
}

QWidget* PlayedWindow::clientArea() const
{
    return board()->parentWidget();
}

QMenuBar* PlayedWindow::menuBar() const
{
    return window_->findChild<QMenuBar*>();
}

NewGameDialog* PlayedWindow::newGameDialog() const
{
    return window_->findChild<NewGameDialog*>();
}

ResultDialog* PlayedWindow::resultDialog() const
{
    return window_->findChild<ResultDialog*>();
}

HelpDialog* PlayedWindow::helpDialog() const
{
    return window_->findChild<HelpDialog*>();
}

AboutBox* PlayedWindow::aboutBox() const
{
    return window_->findChild<AboutBox*>();
}

int PlayedWindow::litTile() const
{
    // Tiles count from 1, which leaves 0 free to mean none; if several are lit, the lowest number
    // wins.
    for (int n = 1; n <= kTileCount; ++n)
        if (board()->tile(n)->isLit())
            return n;
    return 0;
}

bool PlayedWindow::playersTurn() const
{
    return board()->accessibleDescription() == QStringLiteral("Ваш ход");
}

std::vector<int> PlayedWindow::watchShow()
{
    std::vector<int> shown;
    // The turn is tested before the clock fires, so nothing fires once the player may move. A tile
    // still lit after two firings is listed twice; a firing that leaves the board dark adds
    // nothing.
    while (!playersTurn() && clock_.fireNext()) {
        if (const int lit = litTile())
            shown.push_back(lit);
    }
    return shown;
}

} // namespace ostrel::testing
