#include "support/SilentOutput.h"
#include "windows/MainWindow.h"
#include "windows/QtScheduler.h"
#include "windows/GameEvents.h"
#include "windows/board/BoardPanel.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/dialogs/ResultDialog.h"
#include "windows/skin/Skin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QSignalSpy>
#include <QTest>
#include <QScopeGuard>

#include <malloc.h>

#include <algorithm>

using ostrel::Face;
using ostrel::Look;
using ostrel::MainWindow;

// The one-tile show of these games takes a second; a busy machine may stretch it.
constexpr int kShowMs = 30'000;

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ostrel::Skin::activate(); }
    void init();
    void cleanup() { window_.reset(); }

    void layout();
    void windowIsFixedWithMinimizeAndClose();
    void boardIsIdleAfterStartUp();
    void disabledTilesIgnoreClicks();
    void menuStructure();
    void ctrlNOpensNewGame();
    void newGameChoiceSetsTheRoundTimers_data();
    void newGameChoiceSetsTheRoundTimers();
    void tileClickDuringInputReachesTheRules();
    void tileLookFollowsThePhase();
    void wrongClickReturnsWithTheResultOpen();
    void tileKeysFollowTheBoardLayout_data();
    void tileKeysFollowTheBoardLayout();
    void tileKeysDoNothingWhileIdle();
    void tilesAreNamedByTheirColour();
    void helpOpenedOftenKeepsTheHeapFlat();

private:
    template <typename T>
    T* child() const;

    ostrel::QtScheduler scheduler_;
    std::unique_ptr<MainWindow> window_;
};

void MainWindowTest::init()
{
    window_ = std::make_unique<MainWindow>(scheduler_, std::make_unique<ostrel::testing::SilentOutput>(),
                                           [] { return 0x12345678u; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

template <typename T>
T* MainWindowTest::child() const
{
    for (QWidget* widget : window_->clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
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
    QWidget* client = window_->clientArea();
    QCOMPARE(client->size(), QSize(602, 448));
    const ostrel::BoardPanel* board = window_->board();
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

    const QPoint menuBottom = window_->menuBar()->mapTo(window_.get(), QPoint(0, window_->menuBar()->height()));
    QCOMPARE(client->mapTo(window_.get(), QPoint(0, 0)).y(), menuBottom.y());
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
        const ostrel::TileButton* tile = window_->board()->tile(n);
        QCOMPARE(tile->face(), Face::Unlit);
        QCOMPARE(tile->look(), Look::Passive);
        QVERIFY(!tile->isEnabled());
    }
    QCOMPARE(window_->game().state().baseLength, 1);
    QVERIFY(!window_->newGameDialog()->isVisible());
}

void MainWindowTest::disabledTilesIgnoreClicks()
{
    QSignalSpy clicks(window_->board(), &ostrel::BoardPanel::tileClicked);
    for (int n = 1; n <= 6; ++n)
        QTest::mouseClick(window_->board()->tile(n), Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
}

void MainWindowTest::menuStructure()
{
    QStringList seen;
    for (QAction* top : window_->menuBar()->actions()) {
        seen << top->text();
        for (QAction* item : top->menu()->actions())
            seen << (item->isSeparator() ? QStringLiteral("-") : "  " + item->text() + " " +
                                                                     item->shortcut().toString());
    }
    const QStringList expected{
        "Игра", "  Начать новую игру Ctrl+N", "  Звук Ctrl+M", "-", "  Выход ", "Помощь", "  Справка ", "  О программе ",
    };
    QCOMPARE(seen, expected);
}

void MainWindowTest::ctrlNOpensNewGame()
{
    window_->activateWindow();
    QTest::keyClick(window_.get(), Qt::Key_N, Qt::ControlModifier);
    // Open and window-modal once the key is handled, with no loop of its own.
    QVERIFY(window_->newGameDialog()->isVisible());
    QCOMPARE(window_->newGameDialog()->windowModality(), Qt::WindowModal);
    window_->newGameDialog()->reject();
}

void MainWindowTest::newGameChoiceSetsTheRoundTimers_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("showIntervalMs");
    QTest::addColumn<int>("baseLength");
    QTest::newRow("easy") << QStringLiteral("Лёгкий") << 400 << 2;
    QTest::newRow("medium") << QStringLiteral("Средний") << 200 << 3;
    QTest::newRow("unreal") << QStringLiteral("Нереальный") << 100 << 5;
}

// The pace a player picks in the dialog is the pace of the game that starts:
// the dialog's choice goes through the window into the round timers.
void MainWindowTest::newGameChoiceSetsTheRoundTimers()
{
    QFETCH(QString, choice);
    QFETCH(int, showIntervalMs);
    QFETCH(int, baseLength);
    window_->openNewGame();
    const auto buttons = window_->newGameDialog()->findChildren<QAbstractButton*>();
    const auto byText = [&](const QString& text) {
        const auto found = std::find_if(buttons.begin(), buttons.end(), [&](QAbstractButton* b) { return b->text() == text; });
        return found == buttons.end() ? nullptr : *found;
    };
    QAbstractButton* row = byText(choice);
    QAbstractButton* start = byText(QStringLiteral("Старт"));
    QVERIFY(row && start);
    QTest::mouseClick(row, Qt::LeftButton);
    QTest::mouseClick(start, Qt::LeftButton);

    QVERIFY(!window_->newGameDialog()->isVisible());
    const ostrel::RoundTimers& timers = window_->game().timers();
    QCOMPARE(timers.startShow.interval(), ostrel::Millis{showIntervalMs});
    QCOMPARE(timers.stopShow.interval(), ostrel::Millis{2 * showIntervalMs});
    QCOMPARE(window_->game().state().baseLength, baseLength);
    QCOMPARE(window_->game().state().difficultyName, choice.toStdString());
    QCOMPARE(window_->game().state().phase, ostrel::Phase::Pause);
}

void MainWindowTest::tileClickDuringInputReachesTheRules()
{
    window_->startGame({"Проверка", ostrel::Millis{10}, 1});
    QTRY_VERIFY_WITH_TIMEOUT(window_->game().state().phase == ostrel::Phase::Input, kShowMs);
    const int shown = window_->game().state().tileAt(1);
    QTest::mouseClick(window_->board()->tile(shown), Qt::LeftButton);
    QCOMPARE(window_->game().state().level, 1);
}

void MainWindowTest::tileLookFollowsThePhase()
{
    window_->startGame({"Проверка", ostrel::Millis{10}, 1});
    for (int n = 1; n <= 6; ++n)
        QVERIFY(window_->board()->tile(n)->isEnabled());
    QCOMPARE(window_->board()->tile(1)->look(), Look::Passive);
    QTRY_VERIFY_WITH_TIMEOUT(window_->game().state().phase == ostrel::Phase::Input, kShowMs);
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(window_->board()->tile(n)->look(), Look::Input);
}

void MainWindowTest::wrongClickReturnsWithTheResultOpen()
{
    window_->startGame({"Проверка", ostrel::Millis{10}, 1});
    QTRY_VERIFY_WITH_TIMEOUT(window_->game().state().phase == ostrel::Phase::Input, kShowMs);
    QSignalSpy over(window_->gameEvents(), &ostrel::GameEvents::gameOver);
    const int wrong = window_->game().state().tileAt(1) % 6 + 1;
    QTest::mouseClick(window_->board()->tile(wrong), Qt::LeftButton);

    // The click is over, and the result is up, modal to the game's window.
    QCOMPARE(over.count(), 1);
    QCOMPARE(over.front().front().value<ostrel::Outcome>(), ostrel::Outcome::Lost);
    QCOMPARE(window_->game().state().phase, ostrel::Phase::Over);
    const ostrel::ResultDialog* result = window_->resultDialog();
    QVERIFY(result->isVisible());
    QCOMPARE(result->windowModality(), Qt::WindowModal);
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
    window_->startGame({"Проверка", ostrel::Millis{400}, 2});
    QSignalSpy clicks(window_->board(), &ostrel::BoardPanel::tileClicked);
    window_->activateWindow();
    QTest::sendKeyEvent(QTest::Press, window_.get(), Qt::Key(key), text, modifiers);
    QTest::sendKeyEvent(QTest::Release, window_.get(), Qt::Key(key), text, modifiers);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.front().front().toInt(), tile);
}

void MainWindowTest::tileKeysDoNothingWhileIdle()
{
    QSignalSpy clicks(window_->board(), &ostrel::BoardPanel::tileClicked);
    window_->activateWindow();
    for (int key : {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_A, Qt::Key_S, Qt::Key_D})
        QTest::keyClick(window_.get(), Qt::Key(key));
    QCOMPARE(clicks.count(), 0);
}

void MainWindowTest::tilesAreNamedByTheirColour()
{
    // What a screen reader speaks for each tile, top row then bottom row.
    const QStringList expected{"Синий", "Зелёный", "Салатовый", "Янтарный", "Оранжевый", "Фиолетовый"};
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(window_->board()->tile(n)->accessibleName(), expected[n - 1]);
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

void MainWindowTest::helpOpenedOftenKeepsTheHeapFlat()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer's allocator keeps the heap figures of its own");
#endif
    // A help box built anew for every opening brings a new icon for its OK
    // button, whose pictures Qt's pixmap cache keeps under keys no one asks
    // for again: about 3 KiB an opening, megabytes over a long session. What
    // is left of an opening (Qt's bookkeeping of the window's activation,
    // the test platform's of its flushes) is a few hundred bytes.
    constexpr int kOpenings = 50;
    constexpr std::size_t kGrowthPerOpening = 1024;
    QApplication::setStyle(new SkinWithButtonIcons);
    const auto restoreSkin = qScopeGuard([] { QApplication::setStyle(new ostrel::Skin); });
    const auto openPaintAndClose = [this] {
        window_->openHelp();
        auto* help = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(!help->button(QMessageBox::Ok)->icon().isNull());
        help->grab();
        help->button(QMessageBox::Ok)->click();
        QVERIFY(!help->isVisible());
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
