#include "support/PlayedWindow.h"
#include "windows/MainWindow.h"
#include "windows/board/BoardPanel.h"
#include "windows/dialogs/AboutBox.h"
#include "windows/dialogs/HelpDialog.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/dialogs/ResultDialog.h"
#include "windows/skin/Skin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QSignalSpy>
#include <QTest>
#include <QScopeGuard>

#include <malloc.h>

#include <algorithm>

using ostrel::MainWindow;
using ostrel::Millis;

namespace {

// One of the window's slots that opens a dialog, and the dialog it opens.
using DialogOpener = void (MainWindow::*)();
using OpenedDialog = std::function<QDialog*(const ostrel::testing::PlayedWindow&)>;

// What the tile shows, as painted.
QImage picture(const ostrel::TileButton* tile)
{
    return const_cast<ostrel::TileButton*>(tile)->grab().toImage();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ostrel::Skin::activate(); }
    void init();
    void cleanup() { played_.reset(); }

    void layout();
    void windowIsFixedWithMinimizeAndClose();
    void boardIsIdleAfterStartUp();
    void disabledTilesIgnoreClicks();
    void menuStructure();
    void shortcutOpensItsDialog_data();
    void shortcutOpensItsDialog();
    void newGameChoiceSetsThePaceAndTheResultNamesIt_data();
    void newGameChoiceSetsThePaceAndTheResultNamesIt();
    void tileClickDuringInputReachesTheRules();
    void tileLookFollowsThePhase();
    void wrongClickReturnsWithTheResultOpen();
    void tileKeysFollowTheBoardLayout_data();
    void tileKeysFollowTheBoardLayout();
    void tileKeysDoNothingWhileIdle();
    void tilesAreNamedByTheirColour();
    void dialogOpenedOftenKeepsTheHeapFlat_data();
    void dialogOpenedOftenKeepsTheHeapFlat();

private:
    template <typename T>
    T* child() const;

    std::unique_ptr<ostrel::testing::PlayedWindow> played_;
    MainWindow* window_ = nullptr;
};

void MainWindowTest::init()
{
    played_ = std::make_unique<ostrel::testing::PlayedWindow>();
    window_ = &played_->window();
}

template <typename T>
T* MainWindowTest::child() const
{
    for (QWidget* widget : played_->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* match = dynamic_cast<T*>(widget))
            return match;
    return nullptr;
}

void MainWindowTest::layout()
{
    // What the player sees, in client coordinates: the board across the top,
    // six 200 px tiles in two touching rows of three numbered in reading
    // order, centred on the board, then the line, then the status bar along
    // the bottom, and the menu bar right above it all.
    QWidget* client = played_->clientArea();
    QCOMPARE(client->size(), QSize(602, 448));
    const ostrel::BoardPanel* board = played_->board();
    QCOMPARE(board->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(board->width(), client->width());

    const QRect first = board->tile(1)->geometry();
    QRect tiles;
    for (int n = 1; n <= 6; ++n) {
        const QRect tile = board->tile(n)->geometry();
        QCOMPARE(tile.size(), QSize(200, 200));
        QCOMPARE(tile.topLeft(), first.topLeft() + QPoint(200 * ((n - 1) % 3), 200 * ((n - 1) / 3)));
        tiles |= tile;
    }
    const QRect panel = board->rect();
    QCOMPARE(tiles.left() - panel.left(), panel.right() - tiles.right());
    QCOMPARE(tiles.top() - panel.top(), panel.bottom() - tiles.bottom());

    const auto frames = client->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
    const auto line = std::find_if(frames.begin(), frames.end(),
                                   [](const QFrame* frame) { return frame->frameShape() == QFrame::HLine; });
    const auto* status = child<QStatusBar>();
    QVERIFY(line != frames.end() && status);
    QVERIFY((*line)->geometry().top() >= tiles.bottom());
    QVERIFY((*line)->geometry().bottom() <= status->geometry().top());
    QCOMPARE(status->geometry().bottom(), client->rect().bottom());
    QCOMPARE(status->width(), client->width());
    // Its one panel spans it all but the frame.
    const auto panels = status->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QVERIFY(std::any_of(panels.begin(), panels.end(), [&](QWidget* w) { return w->width() == status->width() - 2; }));

    const QPoint menuBottom = played_->menuBar()->mapTo(window_, QPoint(0, played_->menuBar()->height()));
    QCOMPARE(client->mapTo(window_, QPoint(0, 0)).y(), menuBottom.y());
}

void MainWindowTest::windowIsFixedWithMinimizeAndClose()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Ostrel"));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void MainWindowTest::boardIsIdleAfterStartUp()
{
    for (int n = 1; n <= 6; ++n) {
        const ostrel::TileButton* tile = played_->board()->tile(n);
        QVERIFY(!tile->isLit());
        QVERIFY(!tile->isEnabled());
    }
    for (const QDialog* dialog : window_->findChildren<QDialog*>())
        QVERIFY2(!dialog->isVisible(), dialog->metaObject()->className());
    // Nothing happens until a game starts.
    QCOMPARE(played_->clock().pending(), 0u);
}

void MainWindowTest::disabledTilesIgnoreClicks()
{
    QSignalSpy clicks(played_->board(), &ostrel::BoardPanel::tileClicked);
    for (int n = 1; n <= 6; ++n)
        QTest::mouseClick(played_->board()->tile(n), Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
}

void MainWindowTest::menuStructure()
{
    QStringList seen;
    for (QAction* top : played_->menuBar()->actions()) {
        seen << top->text();
        for (QAction* item : top->menu()->actions())
            seen << (item->isSeparator() ? QStringLiteral("-") : "  " + item->text() + " " +
                                                                     item->shortcut().toString());
    }
    const QStringList expected{
        "&Игра", "  &Начать новую игру Ctrl+N", "  &Звук Ctrl+M", "-", "  &Выход ", "&Помощь", "  &Справка F1", "  &О программе ",
    };
    QCOMPARE(seen, expected);
}

void MainWindowTest::shortcutOpensItsDialog_data()
{
    using Dialog = std::function<QDialog*(const ostrel::testing::PlayedWindow&)>;
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<Dialog>("dialog");
    QTest::newRow("Ctrl+N") << QKeyCombination(Qt::ControlModifier, Qt::Key_N)
                            << Dialog([](const auto& w) -> QDialog* { return w.newGameDialog(); });
    QTest::newRow("F1") << QKeyCombination(Qt::Key_F1)
                        << Dialog([](const auto& w) -> QDialog* { return w.helpDialog(); });
}

void MainWindowTest::shortcutOpensItsDialog()
{
    QFETCH(QKeyCombination, key);
    QFETCH(OpenedDialog, dialog);
    window_->activateWindow();
    QTest::keyClick(window_, key.key(), key.keyboardModifiers());
    // Open and window-modal once the key is handled, with no loop of its own.
    QDialog* opened = dialog(*played_);
    QVERIFY(opened && opened->isVisible());
    QCOMPARE(opened->windowModality(), Qt::WindowModal);
    opened->reject();
}

void MainWindowTest::newGameChoiceSetsThePaceAndTheResultNamesIt_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("showIntervalMs");
    QTest::addColumn<int>("baseLength");
    QTest::newRow("easy") << QStringLiteral("Лёгкий") << 400 << 2;
    QTest::newRow("medium") << QStringLiteral("Средний") << 200 << 3;
    QTest::newRow("unreal") << QStringLiteral("Нереальный") << 100 << 5;
}

// The pace a player picks in the dialog is the pace of the game that starts:
// the dialog's choice goes through the window into the round timers, and
// the Result names it.
void MainWindowTest::newGameChoiceSetsThePaceAndTheResultNamesIt()
{
    QFETCH(QString, choice);
    QFETCH(int, showIntervalMs);
    QFETCH(int, baseLength);
    window_->openNewGame();
    const auto buttons = played_->newGameDialog()->findChildren<QAbstractButton*>();
    const auto byText = [&](const QString& text) {
        const auto found = std::find_if(buttons.begin(), buttons.end(), [&](QAbstractButton* b) { return b->text() == text; });
        return found == buttons.end() ? nullptr : *found;
    };
    QAbstractButton* row = byText(choice);
    QAbstractButton* start = byText(QStringLiteral("Старт"));
    QVERIFY(row && start);
    const ostrel::TimePoint begin = played_->clock().now();
    QTest::mouseClick(row, Qt::LeftButton);
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!played_->newGameDialog()->isVisible());

    // The first tile lights after the pause and one interval, for two.
    const Millis interval{showIntervalMs};
    std::vector<ostrel::TimePoint> changes;
    std::vector<int> shown;
    while (!played_->playersTurn() && played_->clock().fireNext()) {
        changes.push_back(played_->clock().now() - begin);
        if (const int lit = played_->litTile())
            shown.push_back(lit);
    }
    QVERIFY(changes.size() >= 3);
    QCOMPARE(changes[0], Millis{1000});
    QCOMPARE(changes[1], Millis{1000} + interval);
    QCOMPARE(changes[2], Millis{1000} + 3 * interval);
    QCOMPARE(shown.size(), std::size_t(baseLength));

    QTest::mouseClick(played_->board()->tile(shown.front() % 6 + 1), Qt::LeftButton);
    QVERIFY(played_->resultDialog()->isVisible());
    QCOMPARE(played_->resultDialog()->accessibleDescription(),
             QStringLiteral("Результат: 0.\nУровень сложности: %1.").arg(choice));
}

void MainWindowTest::tileClickDuringInputReachesTheRules()
{
    window_->startGame({Millis{10}, 1});
    const auto shown = played_->watchShow();
    QCOMPARE(shown.size(), 1u);
    QTest::mouseClick(played_->board()->tile(shown.front()), Qt::LeftButton);
    // The round is answered: the next one is a tile longer.
    QVERIFY(!played_->playersTurn());
    QCOMPARE(played_->watchShow().size(), 2u);
}

void MainWindowTest::tileLookFollowsThePhase()
{
    window_->startGame({Millis{10}, 1});
    for (int n = 1; n <= 6; ++n)
        QVERIFY(played_->board()->tile(n)->isEnabled());
    const ostrel::TileButton* tile = played_->board()->tile(1);
    const QImage watching = picture(tile);
    played_->watchShow();
    QVERIFY(played_->playersTurn());
    const QImage answering = picture(tile);
    QVERIFY2(answering != watching, "the player's turn looks like the show");
    // A new game's pause wears the watching look again.
    window_->startGame({Millis{10}, 1});
    QCOMPARE(picture(tile), watching);
}

void MainWindowTest::wrongClickReturnsWithTheResultOpen()
{
    window_->startGame({Millis{10}, 1});
    const auto shown = played_->watchShow();
    QCOMPARE(shown.size(), 1u);
    QTest::mouseClick(played_->board()->tile(shown.front() % 6 + 1), Qt::LeftButton);

    // The click is over, and the result is up, modal to the game's window.
    const ostrel::ResultDialog* result = played_->resultDialog();
    QVERIFY(result->isVisible());
    QCOMPARE(result->windowModality(), Qt::WindowModal);
    QVERIFY(result->accessibleDescription().startsWith(QStringLiteral("Результат: 0.")));
    QVERIFY(!result->windowTitle().contains(QStringLiteral("победа")));
    for (int n = 1; n <= 6; ++n)
        QVERIFY(!played_->board()->tile(n)->isEnabled());
    QCOMPARE(played_->clock().pending(), 0u);
}

void MainWindowTest::tileKeysFollowTheBoardLayout_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("tile");
    const std::pair<int, const char16_t*> latin[] = {{Qt::Key_Q, u"q"}, {Qt::Key_W, u"w"}, {Qt::Key_E, u"e"},
                                                      {Qt::Key_A, u"a"}, {Qt::Key_S, u"s"}, {Qt::Key_D, u"d"}};
    const char16_t* russian[] = {u"й", u"ц", u"у", u"ф", u"ы", u"в"};
    const std::pair<int, const char16_t*> keypad[] = {{Qt::Key_7, u"7"}, {Qt::Key_8, u"8"}, {Qt::Key_9, u"9"},
                                                       {Qt::Key_4, u"4"}, {Qt::Key_5, u"5"}, {Qt::Key_6, u"6"}};
    for (int i = 0; i < 6; ++i) {
        const int tile = i + 1;
        const QString cyrillic = QString::fromUtf16(russian[i]);
        QTest::addRow("latin %d", tile) << latin[i].first << QString::fromUtf16(latin[i].second)
                                        << Qt::KeyboardModifiers() << tile;
        QTest::addRow("russian %d", tile) << int(cyrillic.toUpper().front().unicode()) << cyrillic
                                          << Qt::KeyboardModifiers() << tile;
        QTest::addRow("keypad %d", tile) << keypad[i].first << QString::fromUtf16(keypad[i].second)
                                         << Qt::KeyboardModifiers(Qt::KeypadModifier) << tile;
    }
}

void MainWindowTest::tileKeysFollowTheBoardLayout()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, tile);
    window_->startGame({Millis{400}, 2});
    QSignalSpy clicks(played_->board(), &ostrel::BoardPanel::tileClicked);
    window_->activateWindow();
    QTest::sendKeyEvent(QTest::Press, window_, Qt::Key(key), text, modifiers);
    QTest::sendKeyEvent(QTest::Release, window_, Qt::Key(key), text, modifiers);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.front().front().toInt(), tile);
}

void MainWindowTest::tileKeysDoNothingWhileIdle()
{
    QSignalSpy clicks(played_->board(), &ostrel::BoardPanel::tileClicked);
    window_->activateWindow();
    for (int key : {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_A, Qt::Key_S, Qt::Key_D})
        QTest::keyClick(window_, Qt::Key(key));
    QCOMPARE(clicks.count(), 0);
}

void MainWindowTest::tilesAreNamedByTheirColour()
{
    // What a screen reader speaks for each tile, top row then bottom row.
    const QStringList expected{"Синий", "Зелёный", "Салатовый", "Янтарный", "Оранжевый", "Фиолетовый"};
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(played_->board()->tile(n)->accessibleName(), expected[n - 1]);
}

namespace {

// The skin on a desktop whose theme puts icons on dialog buttons, as Qt's own
// theme for X11 does.
class SkinWithButtonIcons final : public ostrel::Skin {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : Skin::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void MainWindowTest::dialogOpenedOftenKeepsTheHeapFlat_data()
{
    QTest::addColumn<DialogOpener>("open");
    QTest::addColumn<OpenedDialog>("dialog");
    QTest::newRow("help") << DialogOpener(&MainWindow::openHelp)
                          << OpenedDialog([](const auto& w) -> QDialog* { return w.helpDialog(); });
    // The About box gives its native window back at every closing.
    QTest::newRow("About") << DialogOpener(&MainWindow::openAbout)
                           << OpenedDialog([](const auto& w) -> QDialog* { return w.aboutBox(); });
}

void MainWindowTest::dialogOpenedOftenKeepsTheHeapFlat()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer's allocator keeps the heap figures of its own");
#endif
    QFETCH(DialogOpener, open);
    QFETCH(std::function<QDialog*(const ostrel::testing::PlayedWindow&)>, dialog);
    // An opening of the dialog leaves next to nothing behind: a box built
    // anew each time, with a new icon on its OK button, would leave its
    // pictures in Qt's pixmap cache, about 3 KiB an opening, megabytes over
    // a long session. What is left of an opening is Qt's: its bookkeeping of
    // the window's activation, and of the native window the About box makes
    // anew at every opening, under 1 KiB on average, in steps as its tables
    // grow, hence the many openings.
    constexpr int kOpenings = 200;
    constexpr std::size_t kGrowthPerOpening = 2048;
    QApplication::setStyle(new SkinWithButtonIcons);
    const auto restoreSkin = qScopeGuard([] { QApplication::setStyle(new ostrel::Skin); });
    const auto openPaintAndClose = [&] {
        (window_->*open)();
        QDialog* opened = dialog(*played_);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        auto* ok = opened->findChild<QPushButton*>();
        QVERIFY(ok);
        // The game's own dialog: no stock icon, even where the desktop's
        // theme gives dialog buttons one.
        QVERIFY(ok->icon().isNull());
        opened->grab();
        ok->click();
        QVERIFY(!opened->isVisible());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The first openings fill what is built once: fonts, glyphs, layouts.
    for (int i = 0; i < 5; ++i)
        openPaintAndClose();
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < kOpenings; ++i)
        openPaintAndClose();
    const std::size_t after = mallinfo2().uordblks;
    QVERIFY2(after < before + kOpenings * kGrowthPerOpening,
             qPrintable(QStringLiteral("the heap grew by %1 bytes over %2 openings").arg(after - before).arg(kOpenings)));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
