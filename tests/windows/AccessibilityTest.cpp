// What assistive technology reads of the main window through Qt's
// accessibility interfaces: the frame, the tiles with their keys and lit
// state, the press action, and where the focus goes when a dialog closes.
// The events themselves are checked end to end over AT-SPI (tests/e2e/atspi).

#include "support/SilentOutput.h"
#include "windows/MainWindow.h"
#include "windows/QtScheduler.h"
#include "windows/board/BoardPanel.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/dialogs/ResultDialog.h"
#include "windows/skin/Skin.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using ostrel::Face;
using ostrel::MainWindow;

namespace {

// The one-tile show of these games takes a second; a busy machine may stretch it.
constexpr int kShowMs = 30'000;

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ostrel::Skin::activate(); }
    void init();
    void cleanup() { window_.reset(); }

    void mainWindowIsAFrameNamedByItsTitle();
    void tileReadsItsColourAndKey_data();
    void tileReadsItsColourAndKey();
    void litTileIsCheckedAndSaysSo();
    void boardAnnouncesTheShowAndThePlayersTurn();
    void pressActionClicksAnEnabledTileOnly();
    void pressKeyBindingsAreTheTileKeys();
    void focusReturnsToTheWindowWhenADialogCloses();

private:
    ostrel::QtScheduler scheduler_;
    std::unique_ptr<MainWindow> window_;
};

void AccessibilityTest::init()
{
    window_ = std::make_unique<MainWindow>(scheduler_, std::make_unique<ostrel::testing::SilentOutput>(),
                                           [] { return 0x12345678u; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void AccessibilityTest::mainWindowIsAFrameNamedByItsTitle()
{
    QAccessibleInterface* frame = accessible(window_.get());
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Window);
    QVERIFY(frame->text(QAccessible::Name).contains(window_->windowTitle()));
    // The board is reached from the frame, as a screen reader walks the tree.
    QAccessibleInterface* board = accessible(window_->board());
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
    QAccessibleInterface* face = accessible(window_->board()->tile(tile));
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Клавиша ") + key);
    QVERIFY(!face->state().checked);
}

void AccessibilityTest::litTileIsCheckedAndSaysSo()
{
    ostrel::TileButton* tile = window_->board()->tile(3);
    QAccessibleInterface* face = accessible(tile);
    tile->setFace(Face::Lit);
    QVERIFY(face->state().checked);
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Горит, клавиша E"));
    tile->setFace(Face::Unlit);
    QVERIFY(!face->state().checked);
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Клавиша E"));
    // The other tiles stay as they were.
    QVERIFY(!accessible(window_->board()->tile(2))->state().checked);
}

void AccessibilityTest::boardAnnouncesTheShowAndThePlayersTurn()
{
    QAccessibleInterface* board = accessible(window_->board());
    QCOMPARE(board->text(QAccessible::Description), QString());
    window_->startGame({"Проверка", ostrel::Millis{10}, 1});
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Смотрите"));
    QTRY_VERIFY_WITH_TIMEOUT(window_->game().state().phase == ostrel::Phase::Input, kShowMs);
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Ваш ход"));

    const int wrong = window_->game().state().tileAt(1) % 6 + 1;
    QTest::mouseClick(window_->board()->tile(wrong), Qt::LeftButton);
    QCOMPARE(board->text(QAccessible::Description), QStringLiteral("Игра окончена"));
    window_->resultDialog()->close();
}

void AccessibilityTest::pressActionClicksAnEnabledTileOnly()
{
    ostrel::TileButton* tile = window_->board()->tile(5);
    QAccessibleActionInterface* actions = accessible(tile)->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicks(window_->board(), &ostrel::BoardPanel::tileClicked);

    // Idle, the tiles are disabled and the action does nothing, as a click would.
    QVERIFY(accessible(tile)->state().disabled);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 0);

    tile->setEnabled(true);
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Both at once: two presses in a row are two answers.
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(clicks.at(0).at(0).toInt(), 5);
}

void AccessibilityTest::pressKeyBindingsAreTheTileKeys()
{
    QAccessibleActionInterface* actions = accessible(window_->board()->tile(1))->actionInterface();
    const QStringList keys = actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(keys.value(0), QStringLiteral("Q"));
    QVERIFY(keys.contains(QStringLiteral("Й")));
    QCOMPARE(keys.size(), 3); // and the keypad's 7
}

void AccessibilityTest::focusReturnsToTheWindowWhenADialogCloses()
{
    window_->activateWindow();
    QTRY_VERIFY(window_->isActiveWindow());
    window_->openNewGame();
    ostrel::NewGameDialog* dialog = window_->newGameDialog();
    QVERIFY(dialog->isVisible());
    QApplication::setActiveWindow(dialog);
    QTRY_VERIFY(dialog->isAncestorOf(QApplication::focusWidget()));

    dialog->reject();
    QApplication::setActiveWindow(window_.get());
    QTRY_COMPARE(QApplication::focusWidget(), window_.get());
    QVERIFY(accessible(window_.get())->state().focused);
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
