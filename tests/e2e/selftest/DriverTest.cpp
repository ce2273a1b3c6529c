// The driver against a window whose behaviour is known (ostrel-probe-window),
// so a fault here is the harness's and never the game's. Runs inside
// x11-session.sh, once with openbox and once without a window manager
// (OSTREL_E2E_NO_WM=1).

#include "tests/e2e/driver/XDriver.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace ostrel::xdriver;

namespace {

// These two colours are also spelled out as text in launchProbe(), and the pairs must stay equal,
// or the waits for a painted window or a click mark would time out.
constexpr Rgb kBackground = Rgb::fromHex(0x3050a0);
constexpr Rgb kClickMark = Rgb::fromHex(0xf0c020);
constexpr int kWidth = 200;
constexpr int kHeight = 100;
// Generous, as it only bounds waits for what must come: a loaded machine may
// take seconds to start a window or to pass an event on.
constexpr auto kReact = 30s;

// Only the exact value "1" means no manager. With the variable unset, or set to "0", the tests
// expect one.
bool expectWindowManager()
{
    const char* noWm = std::getenv("OSTREL_E2E_NO_WM");
    return !(noWm && std::string(noWm) == "1");
}

// Gives each test its own X connection and screen reader, and the steps most of them begin with:
// launchProbe() starts a probe, shownWindow() waits until it can be seen, and focus() makes it
// ready for keys.
class DriverTest : public ::testing::Test {
protected:
    Process launchProbe(const std::string& title, std::vector<std::string> extra = {})
    {
        std::vector<std::string> argv{OSTREL_PROBE_WINDOW, "--title", title, "--size",
                                      std::to_string(kWidth) + "x" + std::to_string(kHeight), "--colour",
                                      "3050a0", "--click-colour", "f0c020"};
        // Extra options come after the fixed ones, so title, size and colours are given for every
        // probe.
        argv.insert(argv.end(), extra.begin(), extra.end());
        return Process::launch(argv);
    }

    // The probe's window, mapped and painted.
    WindowInfo shownWindow(const Process& probe, const std::string& title)
    {
        // Title and pid must both match, so a window of another probe with the same title is not
        // picked up.
        auto window = findWindow(display, {.title = title, .pid = probe.pid()}, kReact);
        if (!window)
            throw DriverError("the probe window \"" + title + "\" did not appear; windows:\n" + describeWindows(display));
        const auto area = contentRect(display, window->client);
        // A window can be mapped before it has drawn anything. Waiting for the background at its
        // centre keeps the pixel checks in the tests from reading what was there before.
        if (!area || !waitUntil([&] { return screen.pixel(area->centerX(), area->centerY()) == kBackground; }, kReact))
            throw DriverError("the probe window \"" + title + "\" was not painted");
        return *window;
    }

    // Key presses go to the focused window; make sure it is the probe.
    void focus(const WindowInfo& window)
    {
        // Unlike the game's waitFocused(), this asks for the focus straight away, since the tests
        // using it are about keys and not about who gets the focus.
        activateWindow(display, window.client);
        const bool focused = waitUntil(
            [&] {
                const WindowId active = activeWindow(display);
                return active == window.client || active == window.frame;
            },
            kReact);
        if (!focused)
            throw DriverError("the probe window did not get the focus");
    }

    // Must stay above `screen`, which is built from it: members are constructed in the order they
    // are declared.
    Connection display;
    ScreenReader screen{display};
};

TEST_F(DriverTest, WindowManagerHandlesTheFirstWindowAtOnce)
{
    // Checked first thing, with no waiting: x11-session.sh must have waited
    // until the manager handles windows, or a window mapped at once (as the
    // first probe here is) could stay unmapped for good.
    EXPECT_EQ(windowManagerRunning(display), expectWindowManager());
    Process probe = launchProbe("First window");
    const WindowInfo window = shownWindow(probe, "First window");
    if (expectWindowManager()) {
        EXPECT_EQ(windowManagerName(display), "Openbox");
        // A manager that decorates a window puts the client inside a frame window of its own, so
        // the ids differ. Without one, the client stands for its own frame.
        EXPECT_NE(window.frame, window.client) << "the first window got no frame";
    } else {
        EXPECT_EQ(window.frame, window.client);
    }
}

TEST_F(DriverTest, FindsAWindowOnlyByItsExactTitle)
{
    Process probe = launchProbe("Probe");
    Process longer = launchProbe("Probe 2");
    // Both windows are on screen before any search, so a title that is not found was refused by
    // the comparison and not merely looked for too early.
    shownWindow(probe, "Probe");
    shownWindow(longer, "Probe 2");

    struct Case {
        std::string title;
        pid_t expectedPid;
    };
    // The last three are a prefix, a change of case and a trailing space: near misses that a
    // looser comparison would accept.
    const std::vector<Case> cases{
        {"Probe", probe.pid()},
        {"Probe 2", longer.pid()},
        {"Prob", 0},
        {"probe", 0},
        {"Probe 2 ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("title \"" + c.title + "\"");
        // No pid is given, so the title alone has to pick the window. A search that should fail
        // uses up its whole wait, hence 300 ms; with kReact the three misses would take 90 s.
        const auto found = findWindow(display, {.title = c.title}, c.expectedPid ? kReact : 300ms);
        if (c.expectedPid == 0) {
            EXPECT_FALSE(found.has_value());
        } else {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->pid, c.expectedPid);
            EXPECT_EQ(windowTitle(display, found->client), c.title);
        }
    }
}

TEST_F(DriverTest, ReadsTitlesInEitherEncoding)
{
    struct Case {
        std::string title;
        bool legacy;
    };
    const std::vector<Case> cases{
        {"Новая игра", false},  // UTF-8 through _NET_WM_NAME
        {"Café au lait", true}, // Latin-1 WM_NAME only
        {"Plain", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("title \"" + c.title + "\"");
        Process probe = launchProbe(c.title, c.legacy ? std::vector<std::string>{"--legacy-title"}
                                                       : std::vector<std::string>{});
        const auto found = findWindow(display, {.title = c.title, .pid = probe.pid()}, kReact);
        ASSERT_TRUE(found.has_value());
        // Both encodings must come out as the same text: "é" is one byte in Latin-1 but two in
        // UTF-8, so a title passed on unconverted would differ here.
        EXPECT_EQ(windowTitle(display, found->client), c.title);
    }
}

TEST_F(DriverTest, ContentGeometryMatchesWhatIsOnScreen)
{
    Process probe = launchProbe("Geometry");
    const WindowInfo window = shownWindow(probe, "Geometry");
    const auto content = contentRect(display, window.client);
    const auto frame = frameRect(display, window.client);
    ASSERT_TRUE(content && frame);
    EXPECT_EQ(content->width, kWidth);
    EXPECT_EQ(content->height, kHeight);

    const Rect& c = *content;
    // The last pixel inside is at x + width - 1: a window 200 wide at x = 50 covers 50 to 249. A
    // rectangle off by one pixel puts at least one corner on a foreign colour.
    for (auto [x, y] : {std::pair{c.x, c.y}, {c.x + c.width - 1, c.y}, {c.x, c.y + c.height - 1},
                        {c.x + c.width - 1, c.y + c.height - 1}}) {
        SCOPED_TRACE("inside corner " + std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(screen.pixel(x, y), kBackground);
    }
    // Just outside lies the frame (or the bare root): not the window's colour.
    if (c.x > 0) {
        EXPECT_NE(screen.pixel(c.x - 1, c.centerY()), kBackground);
    }
    // At the very edge of the screen there is no pixel beyond the window to read, so the check is
    // left out there.
    if (c.y > 0) {
        EXPECT_NE(screen.pixel(c.centerX(), c.y - 1), kBackground);
    }

    // Two opposite corners are enough: a rectangle holding both holds the whole content.
    EXPECT_TRUE(frame->contains(c.x, c.y) && frame->contains(c.x + c.width - 1, c.y + c.height - 1));
    if (expectWindowManager()) {
        EXPECT_GT(frame->height, c.height) << "openbox gives the window a title bar";
    } else {
        EXPECT_EQ(*frame, c);
    }

    // The corners could match by chance in a wrongly assembled image; all 200 x 100 = 20000 pixels
    // can not.
    const Image image = screen.area(c);
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(kWidth * kHeight));
    EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(), [](Rgb p) { return p == kBackground; }));
}

TEST_F(DriverTest, ClickLandsAtThePointInTheWindow)
{
    Process probe = launchProbe("Clicks");
    const WindowInfo window = shownWindow(probe, "Clicks");
    const Rect area = *contentRect(display, window.client);

    struct Point {
        int x, y;
    };
    // Points are relative to the window, while the screen is read in root coordinates, hence
    // area.x and area.y below. They lie far enough apart and from the edges that no mark touches
    // another or is cut off.
    for (Point p : {Point{10, 10}, Point{100, 50}, Point{190, 90}}) {
        SCOPED_TRACE("click at " + std::to_string(p.x) + "," + std::to_string(p.y));
        clickInWindow(display, window.client, p.x, p.y);
        // The click is handled by another process, so the mark is waited for. The pixels beside it
        // are read only after that, when the drawing has begun.
        EXPECT_TRUE(waitUntil([&] { return screen.pixel(area.x + p.x, area.y + p.y) == kClickMark; }, kReact))
            << "seen " << screen.pixel(area.x + p.x, area.y + p.y);
        // The mark is 9x9 around the pointer: 6 px off it is untouched.
        EXPECT_EQ(screen.pixel(area.x + p.x - 6, area.y + p.y), kBackground);
        EXPECT_EQ(screen.pixel(area.x + p.x, area.y + p.y + 6), kBackground);
    }
}

TEST_F(DriverTest, KeysArriveWithTheirModifiers)
{
    // The probe exits with 10 + Shift 1 + Control 2 + Alt 4 for 'q', and 9
    // for any other key.
    struct Case {
        KeySymbol key;
        std::string name;
        Modifiers modifiers;
        int exitCode;
    };
    // The codes are sums, so a lost or added modifier shows: Ctrl+Shift+q gives 10 + 2 + 1 = 13,
    // and Ctrl+Alt+q gives 10 + 2 + 4 = 16.
    const std::vector<Case> cases{
        {XK_q, "q", NoModifiers, 10},
        {XK_q, "Shift+q", Shift, 11},
        {XK_q, "Ctrl+q", Control, 12},
        {XK_q, "Ctrl+Alt+q", Control | Alt, 16},
        {XK_q, "Ctrl+Shift+q", Control | Shift, 13},
        {XK_Q, "Q (Shift added for it)", NoModifiers, 11},
        {XK_a, "Ctrl+a", Control, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A key press ends the probe, so each case needs a new one.
        Process probe = launchProbe("Keys");
        focus(shownWindow(probe, "Keys"));
        pressKey(display, c.key, c.modifiers);
        const auto status = probe.waitExit(kReact);
        ASSERT_TRUE(status.has_value()) << "the key press did not reach the probe";
        EXPECT_EQ(status->describe(), "exit code " + std::to_string(c.exitCode));
    }
}

TEST_F(DriverTest, CloseEndsTheProgramCleanly)
{
    Process probe = launchProbe("Close me");
    const WindowInfo window = shownWindow(probe, "Close me");
    requestClose(display, window.client);
    const auto status = probe.waitExit(kReact);
    ASSERT_TRUE(status.has_value()) << "the probe did not exit after the close request";
    // Code 0 shows that the probe ended by itself on the request; a program that was killed would
    // be described by its signal.
    EXPECT_EQ(status->describe(), "exit code 0");
    // The X server removes the window when it notices the closed connection, which may be a little
    // after the process has ended.
    EXPECT_TRUE(waitGone(display, window.client, kReact));
    // Unmapped windows are searched too, so one that was only hidden would still be found and fail
    // the test.
    EXPECT_FALSE(findWindow(display, {.title = "Close me", .mustBeViewable = false}).has_value());
}

TEST_F(DriverTest, ListsEachVisibleWindowOnce)
{
    Process first = launchProbe("First");
    Process second = launchProbe("Second");
    const WindowInfo firstWindow = shownWindow(first, "First");
    shownWindow(second, "Second");

    // Lists the windows anew on each call, so it can be polled. A count of 1 also shows that a
    // frame and its client are not listed as two windows.
    const auto countTitled = [&](const std::string& title) {
        const auto windows = listVisibleWindows(display);
        return std::count_if(windows.begin(), windows.end(), [&](const WindowInfo& w) { return w.title == title; });
    };
    EXPECT_EQ(countTitled("First"), 1);
    EXPECT_EQ(countTitled("Second"), 1);

    // Killed and not asked to close, so the window vanishes without the program's help. The other
    // probe must stay listed.
    first.kill();
    EXPECT_TRUE(waitNotViewable(display, firstWindow.client, kReact));
    EXPECT_TRUE(waitUntil([&] { return countTitled("First") == 0; }, kReact));
    EXPECT_EQ(countTitled("Second"), 1);
}

TEST_F(DriverTest, ReportsMemoryAndCpuOfTheProgram)
{
    // The probe holds 64 MiB and uses 300 ms of CPU time, by its own CPU
    // clock, before it shows its window, so both are in by the time the window
    // appears, however busy the machine. The readings come in clock ticks,
    // hence the margin below 300 ms.
    Process probe = launchProbe("Busy", {"--hold-mib", "64", "--cpu-ms", "300"});
    const WindowInfo window = shownWindow(probe, "Busy");

    // Read while the probe is still running, since these figures are looked up by pid.
    const auto usage = readProcessUsage(probe.pid());
    ASSERT_TRUE(usage.has_value());
    EXPECT_GE(usage->peakRssKiB, 64 * 1024);
    // A peak is the highest size reached so far, so it can not be below the present one.
    EXPECT_GE(usage->peakRssKiB, usage->residentKiB);
    EXPECT_GE(usage->totalCpu(), 250ms);
    // The upper bound is far above the 300 ms used, yet low enough to catch a reading that is too
    // large by a factor of a hundred or more.
    EXPECT_LT(usage->totalCpu(), 30s) << "CPU time in the wrong unit";

    requestClose(display, window.client);
    const auto status = probe.waitExit(kReact);
    ASSERT_TRUE(status.has_value());
    // The exit status carries figures of its own, which must agree with those read from the
    // running process.
    EXPECT_GE(status->peakRssKiB, 64 * 1024);
    EXPECT_GE(status->userCpu + status->systemCpu, 250ms);
    // Has to come after waitExit(): until a process is reaped, its pid keeps an entry even when it
    // has ended.
    EXPECT_FALSE(readProcessUsage(probe.pid()).has_value()) << "a reaped process has no /proc entry";
}

TEST(ProcessTest, ReportsHowTheProgramEnded)
{
    struct Case {
        std::vector<std::string> argv;
        Process::Environment environment;
        std::string expected;
    };
    // The second case has the shell signal itself. The third passes only if the added variable
    // arrives, and the fourth only if an empty value replaces the DISPLAY the test itself runs
    // with.
    const std::vector<Case> cases{
        {{"sh", "-c", "exit 3"}, {}, "exit code 3"},
        {{"sh", "-c", "kill -TERM $$"}, {}, "killed by signal 15 (Terminated)"},
        {{"sh", "-c", "test \"$OSTREL_E2E_PROBE\" = yes"}, {{"OSTREL_E2E_PROBE", "yes"}}, "exit code 0"},
        {{"sh", "-c", "test -z \"$DISPLAY\""}, {{"DISPLAY", ""}}, "exit code 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argv.back());
        Process process = Process::launch(c.argv, c.environment);
        const auto status = process.waitExit(kReact);
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(status->describe(), c.expected);
    }
}

TEST(ProcessTest, WaitTimesOutOnARunningProgramAndKillEndsIt)
{
    // Sleeps far longer than the 200 ms wait, so the process can not end on its own during the
    // test.
    Process process = Process::launch({"sleep", "30"});
    const auto start = Clock::now();
    EXPECT_FALSE(process.waitExit(200ms).has_value());
    // Catches a wait that gives up early. There is no upper bound, as a loaded machine may wake
    // the test late.
    EXPECT_GE(Clock::now() - start, 200ms);
    // A wait that times out must leave the program alone.
    EXPECT_TRUE(process.running());
    // kill() returns the final status, so the process has ended by then and running() can be
    // checked without a wait.
    EXPECT_EQ(process.kill().describe(), "killed by signal 9 (Killed)");
    EXPECT_FALSE(process.running());
}

TEST(ProcessTest, AProgramThatCannotRunIsAnError)
{
    // The error must come from launch() itself, so that a wrong path is not taken for a program
    // that started and then failed.
    EXPECT_THROW(Process::launch({"/nonexistent/ostrel-e2e-no-such-program"}), DriverError);
}

} // namespace
