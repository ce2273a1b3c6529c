#include "windows/MainWindow.h"

#include "assets/Artwork.h"
#include "audio/PulseOutput.h"
#include "windows/Accessibility.h"
#include "windows/Compositing.h"
#include "windows/GameRelay.h"
#include "windows/HelpText.h"
#include "windows/QtScheduler.h"
#include "windows/ScreenReaderAnnouncer.h"
#include "windows/SoundControl.h"
#include "windows/board/BoardPanel.h"
#include "windows/board/TileKeys.h"
#include "windows/dialogs/AboutBox.h"
#include "windows/dialogs/HelpDialog.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/dialogs/ResultDialog.h"
#include "windows/skin/WindowFrame.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ostrel {

MainWindow::MainWindow()
    : MainWindow(std::make_unique<QtScheduler>(), nullptr, std::make_unique<audio::PulseOutput>(), highResolutionSeed)
{
}

MainWindow::MainWindow(Scheduler& scheduler, std::unique_ptr<audio::SoundOutput> sound, SeedSource seedSource)
    : MainWindow(nullptr, &scheduler, std::move(sound), std::move(seedSource))
{
}

MainWindow::MainWindow(std::unique_ptr<Scheduler> ownScheduler, Scheduler* scheduler,
                       std::unique_ptr<audio::SoundOutput> sound, SeedSource seedSource)
    : QWidget(nullptr, WindowFrame::windowFlags())
    , ownScheduler_(std::move(ownScheduler))
    , scheduler_(scheduler ? *scheduler : *ownScheduler_)
    , soundOutput_(std::move(sound))
    , soundCues_(*soundOutput_)
{
    installAccessibility();
    setWindowTitle(QStringLiteral("Ostrel"));
    // Nothing inside takes the focus, so the window itself does: once a
    // dialog closes, the focus returns here rather than staying, for
    // assistive technology, on a widget of the closed dialog.
    setFocusPolicy(Qt::StrongFocus);
    setWindowIcon(assets::appIcon());

    QWidget* client = createClient();
    soundControl_ = new SoundControl(soundCues_, this);
    createMenu();
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(menuBar_);
    layout->addWidget(client);
    auto* frame = new WindowFrame(WindowFrame::Kind::Main, content, *this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    // Once in the window, whose activation it follows; outside the status
    // bar's layout, so it takes no room there.
    announcer_ = new ScreenReaderAnnouncer(statusBar_);

    relay_ = std::make_unique<GameRelay>(*board_, soundCues_, GameRelay::Speech{narration_, *announcer_},
                                         [this]() -> ResultDialog& { return resultDialog(); });
    game_ = std::make_unique<Game>(scheduler_, *relay_, std::move(seedSource));
    connect(board_, &BoardPanel::tileClicked, this, [this](int tile) { game_->checkClick(tile); });
    createMenuKey();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::createClient()
{
    auto* client = new QWidget;
    client->setFixedSize(kClientSize);

    board_ = new BoardPanel(client);
    board_->setGeometry(0, 0, 602, 402);

    auto* line = new QFrame(client);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(0, 407, 601, 2);

    statusBar_ = new QStatusBar(client);
    statusBar_->setSizeGripEnabled(false);
    statusBar_->setGeometry(0, 429, 602, 19);
    auto* panel = new QWidget(statusBar_);
    panel->setFixedWidth(600);
    statusBar_->addWidget(panel);
    return client;
}

void MainWindow::createMenu()
{
    menuBar_ = new QMenuBar;
    // Alt and the underlined letter open a menu, the letter alone chooses
    // its item; the skin draws no underline, so nothing on screen changes.
    QMenu* gameMenu = menuBar_->addMenu(QStringLiteral("&Игра"));
    QAction* newGame = gameMenu->addAction(QStringLiteral("&Начать новую игру"), this, &MainWindow::openNewGame);
    newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    newGame->setShortcutContext(Qt::WindowShortcut);
    gameMenu->addAction(soundControl_->toggleAction());
    gameMenu->addSeparator();
    gameMenu->addAction(QStringLiteral("&Выход"), this, &QWidget::close);

    QMenu* helpMenu = menuBar_->addMenu(QStringLiteral("&Помощь"));
    QAction* help = helpMenu->addAction(QStringLiteral("&Справка"), this, &MainWindow::openHelp);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    helpMenu->addAction(QStringLiteral("&О программе"), this, &MainWindow::openAbout);
    // The window is frameless, so the menu's shortcuts must be reachable from it.
    addActions(gameMenu->actions());
    addAction(help);
}

void MainWindow::createMenuKey()
{
    // F10 opens the first menu, as on the rest of the desktop.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] { menuBar_->setActiveAction(menuBar_->actions().value(0)); });
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // A key press is a click on its tile: ignored like one while the tile
    // is disabled. Handled as a key press rather than as a shortcut, so
    // that a screen reader hears the key first, and echoes it as it echoes
    // typing elsewhere.
    const QKeySequence pressed(event->keyCombination());
    for (const TileKey& key : tileKeys()) {
        if (key.key == pressed) {
            board_->tile(key.tile)->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// Built with the first game, like the lit faces, rather than with the window.
ResultDialog& MainWindow::resultDialog()
{
    if (!result_) {
        result_ = new ResultDialog(this);
        connect(result_, &ResultDialog::restartRequested, this, [this] { game_->startGame(); });
    }
    return *result_;
}

void MainWindow::startGame(const Difficulty& difficulty)
{
    game_->configure(difficulty);
    narration_.setShowInterval(difficulty.showInterval);
    // Decoded here, a second before the first tile lights, so that no
    // decoding ever delays a lit face on screen.
    board_->prepareLitFaces();
    // Likewise the Result, so that the end of a game opens it at once.
    resultDialog();
    game_->startGame();
}

// The dialogs open window-modal and return at once, never in an event loop
// of their own: a menu command given by assistive technology is answered
// only once it returns, and the answer would otherwise wait on the dialog.
void MainWindow::openNewGame()
{
    // Built at its first opening, and the Result with the first game, rather
    // than with the window: together they kept 0.6 MB resident from the
    // start (their font, their widgets' code, their heap), which a window at
    // rest never shows. Kept once built, so the last choice stays checked.
    if (!newGame_) {
        newGame_ = new NewGameDialog(this);
        connect(newGame_, &NewGameDialog::startRequested, this, &MainWindow::startGame);
    }
    newGame_->open();
}

void MainWindow::openAbout()
{
    // The About box and the help are built at their first opening rather
    // than with the window: most runs never open them, and the About box's
    // text box alone kept half a megabyte resident from the start.
    if (!about_)
        about_ = new AboutBox(this);
    about_->open();
}

void MainWindow::openHelp()
{
    if (!help_)
        help_ = new HelpDialog(this, helpText());
    help_->open();
}

void MainWindow::centreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen || compositorPlacesWindows())
        return;
    // On a screen too small for the window, keep the title bar reachable.
    const QRect available = screen->availableGeometry();
    const QPoint centred = available.center() - QPoint(width() / 2, height() / 2);
    move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
}

} // namespace ostrel
