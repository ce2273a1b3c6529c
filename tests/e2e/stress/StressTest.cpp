// A seeded random player hammers the real program for a bounded time:
// clicks anywhere on the board and on whichever dialog is open, the keys a
// player may press, menu choices, dialogs closed every way there is. After
// every event the program must still run and show at most one modal window;
// every few hundred events it must still answer; at the end its memory must
// not have grown past a small bound and it must close cleanly.
//
//   e2e_stress PATH/TO/ostrel2     (inside x11-session.sh)
//   OSTREL_STRESS_SEED=n      replays one run (the seed is printed on failure)
//   OSTREL_STRESS_SECONDS=s   length of the random part, 60 by default

#include "tests/e2e/program/GameOnDisplay.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace ostrel::xdriver;
using namespace ostrel::e2e;

namespace {

constexpr std::uint64_t kDefaultSeed = 20240611;
// How long the program may take to react before it counts as hung. Far
// beyond anything a working program needs, even on a loaded machine; a hang
// is not a matter of degree.
constexpr auto kAnswerTimeout = 10s;
constexpr int kEventsBetweenProbes = 300;
// How long a random menu click waits for its menu before the player moves on.
constexpr auto kMenuPatience = 2s;
constexpr std::size_t kEventsKept = 40;
// Resident memory may grow this much from the end of the warm-up to the
// end of the run. The warm-up has opened every window once, so caches (Qt's
// pixmap cache, glyphs, the dialogs' pictures) are filled by then; what is
// left is allocator slack of a few MiB. A leak of a few KiB per dialog
// shown or per click over thousands of events goes past it.
constexpr long kMemoryGrowthKiB = 15 * 1024;

// Under AddressSanitizer freed memory waits in a quarantine of up to 256 MiB,
// so resident memory says nothing about leaks there; LeakSanitizer checks
// those when the program exits, and a leak turns its exit code non-zero.
// The same test runs against either build, so it asks the running program.
bool runsAddressSanitizer(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("/libasan.so") != std::string::npos)
            return true;
    }
    return false;
}

std::uint64_t seedFromEnvironment()
{
    const char* text = std::getenv("OSTREL_STRESS_SEED");
    return text && *text ? std::strtoull(text, nullptr, 10) : kDefaultSeed;
}

std::chrono::seconds durationFromEnvironment()
{
    const char* text = std::getenv("OSTREL_STRESS_SECONDS");
    return std::chrono::seconds(text && *text ? std::atoi(text) : 60);
}

struct Key {
    KeySymbol symbol;
    Modifiers modifiers;
    const char* name;
};

// What a player presses. Alt+F4 is kept apart: it closes whatever window
// has the focus, the main one included.
const Key kKeys[] = {
    {XK_Return, NoModifiers, "Enter"}, {XK_Escape, NoModifiers, "Esc"},   {XK_n, Control, "Ctrl+N"},
    {XK_Tab, NoModifiers, "Tab"},      {XK_Tab, Shift, "Shift+Tab"},      {XK_Up, NoModifiers, "Up"},
    {XK_Down, NoModifiers, "Down"},    {XK_Left, NoModifiers, "Left"},    {XK_Right, NoModifiers, "Right"},
    {XK_space, NoModifiers, "Space"},  {XK_q, NoModifiers, "Q"},          {XK_w, NoModifiers, "W"},
    {XK_e, NoModifiers, "E"},          {XK_a, NoModifiers, "A"},          {XK_s, NoModifiers, "S"},
    {XK_d, NoModifiers, "D"},
};

class StressRun {
public:
    StressRun() : seed_(seedFromEnvironment()), random_(seed_) {}

    void run()
    {
        std::cout << "seed " << seed_ << '\n';
        try {
            launch();
            const bool memoryBounded = !runsAddressSanitizer(game_->process().pid());
            warmUp();
            const long warmKiB = residentKiB();
            std::cout << "resident after warm-up: " << warmKiB << " KiB\n";

            const auto end = Clock::now() + durationFromEnvironment();
            while (Clock::now() < end) {
                step();
                if (events_ % kEventsBetweenProbes == 0)
                    probeResponsive();
            }
            probeResponsive();
            const long endKiB = residentKiB();
            report(endKiB);
            // Memory is compared within one process's life only.
            if (memoryBounded && relaunches_ == 0 && endKiB > warmKiB + kMemoryGrowthKiB)
                fail("resident memory grew from " + std::to_string(warmKiB) + " KiB to " + std::to_string(endKiB) +
                     " KiB");
            closeProgram();
        } catch (const Failure& failure) {
            ADD_FAILURE() << failure.what();
        } catch (const DriverError& error) {
            ADD_FAILURE() << describeFailure(error.what());
        }
    }

private:
    void launch()
    {
        // A click on the About box's link must not start a real browser.
        game_.reset();
        game_.emplace(display_, GameOptions{.environment = {{"BROWSER", "true"}}});
        main_.emplace(game_->onScreen());
    }

    // Every window once, and a game started, so that what the program
    // allocates once for good is there before memory is first measured.
    void warmUp()
    {
        // No dialog is open yet to keep this menu shut: it must open.
        chooseFromMenu(0, 1, "Игра > Начать новую игру", kAnswerTimeout);
        if (gameMenu_.width == 0)
            fail("the Игра menu did not open from the menu bar");
        pressAndLog({XK_Return, NoModifiers, "Enter"});
        chooseFromMenu(1, 1, "Помощь > Справка");
        pressAndLog({XK_Return, NoModifiers, "Enter"});
        chooseFromMenu(1, 2, "Помощь > О программе");
        pressAndLog({XK_Escape, NoModifiers, "Esc"});
        for (int i = 0; i < 200; ++i)
            step();
        probeResponsive();
    }

    void step()
    {
        randomEvent();
        checkInvariants();
        ++events_;
    }

    void report(long endKiB) const
    {
        std::cout << events_ << " events, " << relaunches_ << " relaunches; resident at the end: " << endKiB
                  << " KiB\nevents seen with each dialog open:";
        for (const auto& [title, count] : sightings_)
            std::cout << " \"" << title << "\" " << count;
        std::cout << '\n';
    }

    void randomEvent()
    {
        const int choice = pick(100);
        if (choice < 30)
            clickOnBoard();
        else if (choice < 45)
            clickOnDialog();
        else if (choice < 80)
            pressAndLog(kKeys[pick(std::size(kKeys))]);
        else if (choice < 84)
            altF4OnDialog();
        else if (choice < 87)
            closeDialogThroughManager();
        else if (choice < 97)
            randomMenu();
        else
            pause();
    }

    void clickOnBoard() { clickOnBoardBeside({}); }

    // Not on an open menu: its items lie over the board. Nor where the Игра
    // menu drops down, "Выход" among its items: a menu can open between the
    // look for it and the click (a key may reopen one from the menu bar).
    void clickOnBoardBeside(const std::vector<WindowInfo>& menus)
    {
        const Rect client = main_->clientArea();
        std::vector<Rect> avoid{{client.x + gameMenu_.x, client.y + gameMenu_.y, gameMenu_.width, gameMenu_.height}};
        for (const WindowInfo& menu : menus)
            avoid.push_back(frameRect(display_, menu.client).value_or(Rect{}));
        int x = 0;
        int y = 0;
        do {
            x = client.x + pick(client.width);
            y = client.y + pick(client.height);
        } while (std::any_of(avoid.begin(), avoid.end(), [&](const Rect& r) { return r.contains(x, y); }));
        log("click main " + std::to_string(x - client.x) + "," + std::to_string(y - client.y));
        clickAt(display_, x, y);
    }

    void clickOnDialog()
    {
        const auto modals = game_->visibleDialogs();
        if (modals.empty()) {
            clickOnBoard();
            return;
        }
        const WindowInfo& dialog = modals.back();
        const auto area = contentRect(display_, dialog.client);
        if (!area)
            return;
        const int x = pick(area->width);
        const int y = pick(area->height);
        log("click \"" + dialog.title + "\" " + std::to_string(x) + "," + std::to_string(y));
        clickAt(display_, area->x + x, area->y + y);
    }

    // Only while a dialog has the focus; should it close just before the
    // keys arrive, the main window gets them, which ends the program as a
    // user would expect (handled in checkInvariants).
    void altF4OnDialog()
    {
        const WindowId active = activeWindow(display_);
        for (const WindowInfo& dialog : game_->visibleDialogs()) {
            if (dialog.client == active || dialog.frame == active) {
                log("Alt+F4 on \"" + dialog.title + "\"");
                pressKey(display_, XK_F4, Alt);
                return;
            }
        }
        pressAndLog(kKeys[pick(std::size(kKeys))]);
    }

    void closeDialogThroughManager()
    {
        const auto modals = game_->visibleDialogs();
        if (modals.empty())
            return;
        log("close box of \"" + modals.back().title + "\"");
        requestClose(display_, modals.back().client);
    }

    // A menu of the menu bar opened by a click, then one of: an item
    // chosen by the arrows, Esc, or a click back on the board. "Выход" is
    // never chosen: it ends the program by design.
    void randomMenu()
    {
        const int menu = pick(2);
        switch (pick(4)) {
        case 0:
            chooseFromMenu(menu, 0, menu == 0 ? "Игра > Esc" : "Помощь > Esc");
            break;
        case 1:
            chooseFromMenu(menu, 1, menu == 0 ? "Игра > Начать новую игру" : "Помощь > Справка");
            break;
        case 2:
            if (menu == 1)
                chooseFromMenu(1, 2, "Помощь > О программе");
            else
                chooseFromMenu(0, 0, "Игра > Esc");
            break;
        default:
            if (openMenu(menu, menu == 0 ? "Игра, then the board" : "Помощь, then the board"))
                clickOnBoardBeside(popups());
            closePopups();
            break;
        }
    }

    // `downs` presses of the down arrow, then Enter; none: Esc.
    void chooseFromMenu(int menu, int downs, const std::string& what, Clock::duration patience = kMenuPatience)
    {
        if (!openMenu(menu, what, patience))
            return;
        for (int i = 0; i < downs; ++i)
            pressKey(display_, XK_Down);
        pressKey(display_, downs > 0 ? XK_Return : XK_Escape);
        closePopups();
    }

    // While a dialog is open the menu bar does not react; that is fine.
    // One may also open just after the look for it, so the random player
    // waits only `patience` for the menu, then goes on.
    bool openMenu(int menu, const std::string& what, Clock::duration patience = kMenuPatience)
    {
        const Rect bar = main_->menuBarArea();
        log("menu " + what);
        clickAt(display_, bar.x + (menu == 0 ? 20 : 65), bar.centerY());
        std::vector<WindowInfo> open;
        const auto timeout = game_->visibleDialogs().empty() ? patience : 0s;
        if (!waitUntil([&] { return !(open = popups()).empty(); }, timeout))
            return false;
        if (menu == 0 && gameMenu_.width == 0) {
            const Rect client = main_->clientArea();
            const Rect area = frameRect(display_, open.front().client).value_or(Rect{});
            gameMenu_ = {area.x - client.x, area.y - client.y, area.width, area.height};
        }
        return true;
    }

    std::vector<WindowInfo> popups() { return popups(listTopLevelWindows(display_)); }

    std::vector<WindowInfo> popups(const std::vector<WindowInfo>& windows)
    {
        std::vector<WindowInfo> open;
        for (const WindowInfo& window : windows) {
            if (window.viewable && window.overrideRedirect && window.pid == game_->process().pid())
                open.push_back(window);
        }
        return open;
    }

    // A menu left open would turn the next random Down and Enter into a
    // menu choice, possibly "Выход". A menu closed by Esc leaves the menu
    // bar in keyboard mode, where Down or Enter opens it again, so one more
    // Esc ends that mode too.
    void closePopups()
    {
        bool escaped = false;
        waitUntil(
            [&] {
                if (popups().empty())
                    return true;
                pressKey(display_, XK_Escape);
                escaped = true;
                return false;
            },
            kAnswerTimeout, 50ms);
        if (escaped)
            pressKey(display_, XK_Escape);
    }

    void pause()
    {
        const auto length = std::chrono::milliseconds(20 + pick(300));
        log("wait " + std::to_string(length.count()) + " ms");
        std::this_thread::sleep_for(length);
    }

    void pressAndLog(const Key& key)
    {
        log(key.name);
        pressKey(display_, key.symbol, key.modifiers);
    }

    void checkInvariants()
    {
        if (!game_->process().running()) {
            const ExitStatus status = *game_->process().waitExit(0ms);
            if (status.succeeded() && recentlyPressedAltF4()) {
                std::cout << "Alt+F4 reached the main window after its dialog had closed; relaunching\n";
                ++relaunches_;
                launch();
                return;
            }
            fail("the program ended: " + status.describe());
        }
        const auto windows = listTopLevelWindows(display_);
        const auto modals = game_->visibleDialogs(windows);
        if (modals.size() > 1)
            fail(std::to_string(modals.size()) + " modal windows visible at once");
        for (const WindowInfo& modal : modals)
            ++sightings_[modal.title];
        if (!popups(windows).empty())
            closePopups();
    }

    bool recentlyPressedAltF4() const
    {
        const std::size_t recent = std::min<std::size_t>(3, eventLog_.size());
        return std::any_of(eventLog_.end() - static_cast<std::ptrdiff_t>(recent), eventLog_.end(),
                           [](const std::string& event) { return event.starts_with("Alt+F4"); });
    }

    // Once the random events have had all their effects, closes every
    // dialog through its close box (which works even while the result is
    // locked), then opens and closes the New game dialog: each step must
    // happen within kAnswerTimeout, once. A program that has stopped
    // answering, or a close box or Ctrl+N that fails, fails the probe.
    void probeResponsive()
    {
        log("probe");
        settle();
        checkInvariants(); // a late Alt+F4 may have ended the program as a user would expect
        closePopups();
        const auto modals = game_->visibleDialogs();
        for (const WindowInfo& dialog : modals)
            requestClose(display_, dialog.client);
        for (const WindowInfo& dialog : modals) {
            if (!waitNotViewable(display_, dialog.client, kAnswerTimeout))
                fail("\"" + dialog.title + "\" did not close through its close box");
        }
        if (!game_->waitFocused(game_->mainWindow(), kAnswerTimeout))
            fail("the main window did not get the focus back");
        pressKey(display_, XK_n, Control);
        auto dialog = findWindow(display_, {.title = kNewGameTitle, .pid = game_->process().pid()}, kAnswerTimeout);
        if (!dialog)
            fail("Ctrl+N did not open the New game dialog");
        requestClose(display_, dialog->client);
        if (!waitNotViewable(display_, dialog->client, kAnswerTimeout))
            fail("the New game dialog did not close");
    }

    // After this no dialog opens unless the probe asks.
    void settle() { game_->settle(); }

    long residentKiB()
    {
        const auto usage = readProcessUsage(game_->process().pid());
        return usage ? usage->residentKiB : 0;
    }

    void closeProgram()
    {
        const ExitStatus status = game_->close();
        if (!status.succeeded())
            fail("closing the main window ended the program with " + status.describe());
    }

    int pick(std::size_t bound) { return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_)); }

    void log(const std::string& event)
    {
        eventLog_.push_back(event);
        if (eventLog_.size() > kEventsKept)
            eventLog_.pop_front();
    }

    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Ends the run with the seed and the events that led here.
    [[noreturn]] void fail(const std::string& what) { throw Failure(describeFailure(what)); }

    std::string describeFailure(const std::string& what) const
    {
        std::ostringstream out;
        out << what << "\nseed " << seed_ << " (OSTREL_STRESS_SEED=" << seed_ << " replays it), after " << events_
            << " events; the last ones, oldest first:\n";
        for (const std::string& event : eventLog_)
            out << "  " << event << '\n';
        out << "windows:\n" << describeWindows(display_);
        return out.str();
    }

    const std::uint64_t seed_;
    std::mt19937_64 random_;
    Connection display_;
    std::optional<GameOnDisplay> game_;
    std::optional<MainWindowOnScreen> main_;
    std::deque<std::string> eventLog_;
    Rect gameMenu_; // where the Игра menu opens, from the client area's corner
    std::map<std::string, long> sightings_;
    long events_ = 0;
    int relaunches_ = 0;
};

TEST(Stress, RandomPlayerNeverCrashesHangsOrStacksDialogs)
{
    StressRun().run();
}

} // namespace
