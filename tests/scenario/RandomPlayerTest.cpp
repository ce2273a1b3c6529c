// A seeded random player hammers the real main window in this process:
// clicks anywhere on the window and on whichever dialog is open, the keys a
// player may press, dialogs closed by their close box, time passing on the
// game's virtual clock and, now and then, a little real time (the result's
// lock runs on it). After every event the window must still be up and show
// at most one dialog; every few hundred events its dialogs must still close
// and Ctrl+N still open the New game dialog; at the end the memory it holds
// must not have grown past a small bound. The same seed plays the same
// events (the result's lock aside), so a failure replays.
//
//   OSTREL_STRESS_SEED=n     replays one run (the seed is printed on failure)
//   OSTREL_STRESS_EVENTS=n   the number of random events, 3000 by default
//
// tests/e2e/stress plays the same way against the built program on a real
// display, for long soaks.

#include "support/Scenario.h"
#include "windows/MainWindow.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/skin/Skin.h"
#include "windows/skin/WindowFrame.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>

using ostrel::testing::Scenario;

namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
constexpr long kDefaultEvents = 3000;
constexpr long kWarmUpEvents = 200;
constexpr long kEventsBetweenProbes = 300;
constexpr std::size_t kEventsKept = 40;
// Resident memory may grow this much from the end of the warm-up to the end
// of the run: the warm-up has opened every window, so Qt's caches are
// filled; what is left is allocator slack. A leak of a few KiB per dialog
// shown or per click over thousands of events goes past it.
constexpr long kMemoryGrowthKiB = 15 * 1024;

std::uint64_t seedFromEnvironment()
{
    const QByteArray text = qgetenv("OSTREL_STRESS_SEED");
    return text.isEmpty() ? kDefaultSeed : text.toULongLong();
}

long eventsFromEnvironment()
{
    const QByteArray text = qgetenv("OSTREL_STRESS_EVENTS");
    return text.isEmpty() ? kDefaultEvents : text.toLong();
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return 0;
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const Key kKeys[] = {
    {Qt::Key_Return, Qt::NoModifier, "Enter"}, {Qt::Key_Escape, Qt::NoModifier, "Esc"},
    {Qt::Key_N, Qt::ControlModifier, "Ctrl+N"}, {Qt::Key_M, Qt::ControlModifier, "Ctrl+M"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},         {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},     {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},   {Qt::Key_Q, Qt::NoModifier, "Q"},
    {Qt::Key_W, Qt::NoModifier, "W"},           {Qt::Key_E, Qt::NoModifier, "E"},
    {Qt::Key_A, Qt::NoModifier, "A"},           {Qt::Key_S, Qt::NoModifier, "S"},
    {Qt::Key_D, Qt::NoModifier, "D"},           {Qt::Key_F10, Qt::NoModifier, "F10"},
};

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RandomPlayer {
public:
    RandomPlayer() : seed_(seedFromEnvironment()), random_(seed_) {}

    void run()
    {
        QAction* exit = nullptr;
        for (QAction* item : game_.window().findChild<QMenuBar*>()->actions().front()->menu()->actions())
            exit = QString(item->text()).remove(QLatin1Char('&')) == QStringLiteral("Выход") ? item : exit;
        if (!exit)
            fail("no Выход in the Игра menu");
        QObject::connect(exit, &QAction::triggered, [this] { exitChosen_ = true; });

        warmUp();
        const long warmKiB = residentKiB();
        const long events = eventsFromEnvironment();
        for (long i = 0; i < events; ++i) {
            step();
            if (events_ % kEventsBetweenProbes == 0)
                probe();
        }
        probe();
        const long endKiB = residentKiB();
        // Not through Qt's log, which a long run's thousands of the
        // platform's warnings would cap before the end.
        std::printf("seed %llu: %ld events, %d times Выход; resident %ld KiB after the warm-up, %ld KiB at the end\n",
                    static_cast<unsigned long long>(seed_), events_, exits_, warmKiB, endKiB);
        for (const auto& [title, count] : sightings_)
            std::printf("events with \"%s\" open: %ld\n", qPrintable(title), count);
#if !defined(__SANITIZE_ADDRESS__)
        // Freed memory waits in AddressSanitizer's quarantine, so resident
        // memory tells nothing there; its leak check runs at exit instead.
        if (endKiB > warmKiB + kMemoryGrowthKiB)
            fail("resident memory grew from " + std::to_string(warmKiB) + " KiB to " + std::to_string(endKiB) + " KiB");
#endif
    }

private:
    // Every dialog once and a game started, so that what the window
    // allocates once for good is there before memory is first measured.
    void warmUp()
    {
        for (const auto open : {&ostrel::MainWindow::openNewGame, &ostrel::MainWindow::openHelp,
                                &ostrel::MainWindow::openAbout}) {
            (game_.window().*open)();
            closeDialogs();
        }
        game_.startGame(0);
        if (QTest::currentTestFailed())
            fail("the warm-up game did not start");
        for (long i = 0; i < kWarmUpEvents; ++i)
            step();
        probe();
    }

    void step()
    {
        randomEvent();
        checkInvariants();
        ++events_;
    }

    void randomEvent()
    {
        const int choice = pick(100);
        if (choice < 30)
            clickOnMainWindow();
        else if (choice < 45)
            clickOnDialog();
        else if (choice < 75)
            press(kKeys[pick(std::size(kKeys))]);
        else if (choice < 80)
            closeTopDialog();
        else if (choice < 88)
            chooseFromMenu();
        else if (choice < 97)
            passTime();
        else
            waitRealTime();
    }

    // A click at a random point of `widget`, through its window.
    void clickOn(QWidget* widget, const QString& what)
    {
        const QPoint at(pick(widget->width()), pick(widget->height()));
        log(QStringLiteral("click %1 %2,%3").arg(what).arg(at.x()).arg(at.y()));
        QTest::mouseClick(widget->windowHandle(), Qt::LeftButton, {}, at);
    }

    void clickOnDialog()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            clickOn(popup, QStringLiteral("menu"));
        else if (const auto dialogs = visibleDialogs(); !dialogs.empty())
            clickOn(dialogs.back(), '"' + dialogs.back()->windowTitle() + '"');
        else
            clickOnMainWindow();
    }

    // Below the title bar: its close and minimize boxes are the window
    // manager's business, tested on a real display.
    void clickOnMainWindow()
    {
        constexpr int kTitleBar = ostrel::WindowFrame::titleBarHeight(ostrel::WindowFrame::Kind::Main);
        const QWidget& window = game_.window();
        const QPoint at(pick(window.width()), kTitleBar + pick(window.height() - kTitleBar));
        log(QStringLiteral("click main %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    }

    // A menu of the menu bar opened by a click, and one of its items chosen
    // by the arrows and Enter; never "Выход", the last of the Игра menu,
    // which ends the game by design (a random key may still choose it).
    void chooseFromMenu()
    {
        QMenuBar* bar = game_.window().findChild<QMenuBar*>();
        QAction* menu = bar->actions()[pick(bar->actions().size())];
        const int item = 1 + pick(2);
        log(QStringLiteral("menu %1, item %2").arg(menu->text()).arg(item));
        QTest::mouseClick(game_.window().windowHandle(), Qt::LeftButton, {},
                          bar->mapTo(&game_.window(), bar->actionGeometry(menu).center()));
        if (!QApplication::activePopupWidget())
            return; // a dialog holds the window
        for (int i = 0; i < item; ++i)
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Down);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    }

    void press(const Key& key)
    {
        log(key.name);
        if (QWindow* focus = QGuiApplication::focusWindow())
            QTest::keyClick(focus, key.key, key.modifiers);
    }

    // As a window manager closes a window when its close box is clicked.
    void closeTopDialog()
    {
        const auto dialogs = visibleDialogs();
        if (dialogs.empty())
            return;
        log("close box of \"" + dialogs.back()->windowTitle() + '"');
        dialogs.back()->windowHandle()->close();
    }

    void passTime()
    {
        const int ms = pick(1500);
        log(QStringLiteral("%1 ms of the game's time").arg(ms));
        game_.clock().advanceBy(ostrel::Millis{ms});
    }

    void waitRealTime()
    {
        const int ms = 20 + pick(300);
        log(QStringLiteral("wait %1 ms").arg(ms));
        QTest::qWait(ms);
    }

    std::vector<QWidget*> visibleDialogs()
    {
        std::vector<QWidget*> dialogs;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->isModal() && widget != &game_.window())
                dialogs.push_back(widget);
        }
        return dialogs;
    }

    void checkInvariants()
    {
        if (!game_.window().isVisible()) {
            // Выход, chosen by a key in the open menu, ends the game by design.
            if (!exitChosen_)
                fail("the main window closed");
            exitChosen_ = false;
            ++exits_;
            log("Выход; the window shown again");
            game_.window().show();
        }
        const auto dialogs = visibleDialogs();
        if (dialogs.size() > 1)
            fail(std::to_string(dialogs.size()) + " dialogs open at once");
        for (const QWidget* dialog : dialogs)
            ++sightings_[dialog->windowTitle()];
        // Where a window manager would hand the focus back.
        if (dialogs.empty() && !QApplication::activePopupWidget() && QApplication::activeWindow() != &game_.window())
            focusMainWindow();
    }

    void closeDialogs()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        for (QWidget* dialog : visibleDialogs()) {
            dialog->windowHandle()->close();
            if (dialog->isVisible())
                fail('"' + dialog->windowTitle().toStdString() + "\" did not close through its close box");
        }
        focusMainWindow();
    }

    void focusMainWindow()
    {
        game_.focusMainWindow();
        if (QTest::currentTestFailed())
            fail("the main window did not take the focus back");
    }

    // Every dialog still closes through its close box (which works even
    // while the result is locked), and Ctrl+N still opens the New game dialog.
    void probe()
    {
        log("probe");
        closeDialogs();
        QTest::keyClick(game_.window().windowHandle(), Qt::Key_N, Qt::ControlModifier);
        const auto* newGame = game_.window().findChild<ostrel::NewGameDialog*>();
        if (!newGame || !newGame->isVisible())
            fail("Ctrl+N did not open the New game dialog");
        closeDialogs();
    }

    int pick(std::size_t bound)
    {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_));
    }

    void log(const QString& event)
    {
        eventLog_.push_back(event);
        if (eventLog_.size() > kEventsKept)
            eventLog_.pop_front();
    }

    [[noreturn]] void fail(const std::string& what)
    {
        std::ostringstream out;
        out << what << "\nseed " << seed_ << " (OSTREL_STRESS_SEED=" << seed_ << " replays it), after " << events_
            << " events; the last ones, oldest first:\n";
        for (const QString& event : eventLog_)
            out << "  " << event.toStdString() << '\n';
        out << "the game's last news:\n" << game_.describe(game_.timeline().size() - std::min<std::size_t>(12, game_.timeline().size()));
        throw Failure(out.str());
    }

    const std::uint64_t seed_;
    std::mt19937_64 random_;
    Scenario game_{static_cast<std::uint32_t>(seed_)};
    std::deque<QString> eventLog_;
    std::map<QString, long> sightings_;
    long events_ = 0;
    int exits_ = 0;
    bool exitChosen_ = false;
};

} // namespace

class RandomPlayerTest : public QObject {
    Q_OBJECT

public slots:
    // Where the About box's link goes instead of a browser.
    void openUrl(const QUrl& url) { opened_ << url; }

private slots:
    void initTestCase();
    void randomPlayerNeverCrashesHangsOrStacksDialogs();
    void cleanupTestCase();

private:
    QTemporaryDir config_;
    QList<QUrl> opened_;
};

void RandomPlayerTest::initTestCase()
{
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    ostrel::Skin::activate();
    // A click on the About box's link must not start a real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
}

void RandomPlayerTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void RandomPlayerTest::randomPlayerNeverCrashesHangsOrStacksDialogs()
{
    try {
        RandomPlayer().run();
    } catch (const Failure& failure) {
        QFAIL(failure.what());
    }
}

QTEST_MAIN(RandomPlayerTest)
#include "RandomPlayerTest.moc"
