// What assistive technology reads of the main window through Qt's
// accessibility interfaces: the frame, the tiles with their keys and lit
// state, the press action, and where the focus goes when a dialog closes.
// The events themselves are checked end to end over AT-SPI (tests/e2e/atspi).

#include "support/PlayedWindow.h"
#include "windows/MainWindow.h"
#include "windows/board/BoardPanel.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/dialogs/ResultDialog.h"
#include "windows/skin/Skin.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using ostrel::MainWindow;

namespace {

// Qt owns the interface returned and drops it with its object, so callers must not delete it or
// keep it past the end of a test.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// Each test, and each row of a table, gets a new PlayedWindow from init(), so no game, focus or
// dialog carries over from one to the next.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ostrel::Skin::activate(); }
    void init();
    // QTest calls this after a failed test too. It destroys the window, and `window_` must not be
    // used again until init() sets it anew.
    void cleanup() { played_.reset(); }

    void mainWindowIsAFrameNamedAsItsTitleBarReads();
    void tileReadsItsColourAndKey_data();
    void tileReadsItsColourAndKey();
    void litTileIsCheckedAndSaysSo();
    void boardAnnouncesTheShowAndThePlayersTurn();
    void pressActionClicksAnEnabledTileOnly();
    void pressKeyBindingsAreTheTileKeys();
    void focusReturnsToTheWindowWhenADialogCloses();

private:
    std::unique_ptr<ostrel::testing::PlayedWindow> played_;
    // Borrowed from `played_`, which owns the window.
    MainWindow* window_ = nullptr;
};

void AccessibilityTest::init()
{
    played_ = std::make_unique<ostrel::testing::PlayedWindow>();
    window_ = &played_->window();
}

void AccessibilityTest::mainWindowIsAFrameNamedAsItsTitleBarReads()
{
    QAccessibleInterface* frame = accessible(window_);
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Window);
    // The skin paints "II" after the title.
    QCOMPARE(frame->text(QAccessible::Name), window_->windowTitle() + QStringLiteral(" II"));
    // The board is reached from the frame, as a screen reader walks the tree.
    QAccessibleInterface* board = accessible(played_->board());
    // Climbs from the board through its parents. If the chain ends without meeting the frame, `up`
    // is null and the comparison fails.
    QAccessibleInterface* up = board;
    while (up && up != frame)
        up = up->parent();
    QCOMPARE(up, frame);
}

void AccessibilityTest::tileReadsItsColourAndKey_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("1") << 1 << "Синий" << "Q";
    QTest::newRow("2") << 2 << "Зелёный" << "W";
    QTest::newRow("3") << 3 << "Салатовый" << "E";
    QTest::newRow("4") << 4 << "Янтарный" << "A";
    QTest::newRow("5") << 5 << "Оранжевый" << "S";
    QTest::newRow("6") << 6 << "Фиолетовый" << "D";
}

void AccessibilityTest::tileReadsItsColourAndKey()
{
    QFETCH(int, tile);
    QFETCH(QString, name);
    QFETCH(QString, key);
    // Tiles are numbered from 1 to 6, not from 0.
    QAccessibleInterface* face = accessible(played_->board()->tile(tile));
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Клавиша ") + key);
    // No game has started, so no tile may read as lit.
    QVERIFY(!face->state().checked);
}

void AccessibilityTest::litTileIsCheckedAndSaysSo()
{
    window_->startGame({ostrel::Millis{400}, 2});
    auto& clock = played_->clock();
    // Steps the test's clock by hand until a tile lights, so nothing waits in real time. The loop
    // also ends when fireNext() returns false, and the check for a lit tile below then fails.
    while (played_->litTile() == 0 && clock.fireNext()) {
    }
    const int lit = played_->litTile();
    QVERIFY(lit != 0);
    QAccessibleInterface* face = accessible(played_->board()->tile(lit));
    // Which tile lights first is not known beforehand, so its key is read from its own bindings
    // and used to build the descriptions expected below.
    const QString key = face->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()).value(0);
    QVERIFY(face->state().checked);
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Горит, клавиша ") + key);
    // The other tiles stay as they were.
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(accessible(played_->board()->tile(n))->state().checked, n == lit);
    // One more step of the clock ends the flash. `face` reads the tile's current state, so the
    // same interface must now report it dark again.
    clock.fireNext();
    QCOMPARE(played_->litTile(), 0);
    QVERIFY(!face->state().checked);
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Клавиша ") + key);
}

void AccessibilityTest::boardAnnouncesTheShowAndThePlayersTurn()
{
    QAccessibleInterface* board = accessible(played_->board());
    // Before a game the board has nothing to announce.
    QCOMPARE(board->text(QAccessible::Description), QString());
    window_->startGame({ostrel::Millis{10}, 1});
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Смотрите"));
    // Plays the show through and returns the tiles it lit. With one tile in the sequence, a single
    // answer decides the round.
    const auto shown = played_->watchShow();
    QCOMPARE(shown.size(), 1u);
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Ваш ход"));

    // Picks the tile after the one shown, wrapping round: 3 gives 4, and 6 gives 6 % 6 + 1 = 1. It
    // is never the tile shown, so the answer is wrong and the game ends.
    QTest::mouseClick(played_->board()->tile(shown.front() % 6 + 1), Qt::LeftButton);
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Игра окончена"));
    // The lost game has opened the Result, which is closed here before the window is destroyed.
    played_->resultDialog()->close();
}

void AccessibilityTest::pressActionClicksAnEnabledTileOnly()
{
    ostrel::TileButton* tile = played_->board()->tile(5);
    QAccessibleActionInterface* actions = accessible(tile)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Listens on the board, not the tile, so a press counts only once it has come through as an
    // answer.
    QSignalSpy clicks(played_->board(), &ostrel::BoardPanel::tileClicked);

    // Idle, the tiles are disabled and the action does nothing, as a click would.
    QVERIFY(accessible(tile)->state().disabled);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 0);

    window_->startGame({ostrel::Millis{400}, 2}); // the tiles take presses from the pause on
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Both at once: two presses in a row are two answers.
    QCOMPARE(clicks.count(), 2);
    // The signal's first argument is the number of the tile pressed.
    QCOMPARE(clicks.at(0).at(0).toInt(), 5);
}

void AccessibilityTest::pressKeyBindingsAreTheTileKeys()
{
    QAccessibleActionInterface* actions = accessible(played_->board()->tile(1))->actionInterface();
    const QStringList keys = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    // The Latin letter comes first, and it is this first binding that the tile's description
    // names. The Russian letter below sits on the same key of a Russian keyboard.
    QCOMPARE(keys.value(0), QStringLiteral("Q"));
    QVERIFY(keys.contains(QStringLiteral("Й")));
    QCOMPARE(keys.size(), 3); // and the keypad's 7
}

void AccessibilityTest::focusReturnsToTheWindowWhenADialogCloses()
{
    window_->activateWindow();
    // The window has to be active before the dialog opens, or there would be no focus for it to
    // get back.
    QTRY_VERIFY(window_->isActiveWindow());
    window_->openNewGame();
    ostrel::NewGameDialog* dialog = played_->newGameDialog();
    QVERIFY(dialog && dialog->isVisible());
    // Sets Qt's active window directly, so that the test does not depend on a window manager to do
    // it.
    QApplication::setActiveWindow(dialog);
    // First proves that the focus did move into the dialog. Had it stayed in the window, the check
    // at the end would pass without any return.
    QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));

    dialog->reject();
    QApplication::setActiveWindow(window_);
    // The focus must land on the window itself, not on one of its children. The cast gives both
    // sides the one type that the comparison needs.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window_));
    QVERIFY(accessible(window_)->state().focused);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
