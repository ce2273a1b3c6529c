// The game starts, shows its main window after the splash, and ends cleanly
// when the window is closed the way a user closes it.
//
//   e2e_smoke [gtest options] PATH/TO/ostrel2     (inside x11-session.sh)

#include "tests/e2e/driver/XDriver.h"
#include "tests/e2e/program/ProgramUnderTest.h"

#include <gtest/gtest.h>


using namespace ostrel::xdriver;

namespace {

// The splash alone stays up for two seconds; a cold start on a loaded
// machine adds a good deal on top, and the sanitizers' leak check at exit
// takes its own while.
constexpr auto kMainWindowTimeout = 60s;
constexpr auto kExitTimeout = 30s;

TEST(Smoke, MainWindowOpensAndClosingItEndsTheProgram)
{
    Connection display;
    Process game = Process::launch({ostrel::e2e::programUnderTest()});

    std::optional<WindowInfo> window;
    waitUntil(
        [&] {
            window = findWindow(display, {.title = "Ostrel"});
            return window.has_value() || !game.running();
        },
        kMainWindowTimeout, 50ms);
    if (!game.running())
        FAIL() << "the program ended before its main window appeared: " << game.waitExit(0ms)->describe();
    ASSERT_TRUE(window.has_value()) << "no window titled \"Ostrel\" was mapped within "
                                    << kMainWindowTimeout.count() << " s";
    std::cout << "main window " << std::hex << window->client << std::dec << " content "
              << contentRect(display, window->client).value_or(Rect{}) << " frame "
              << frameRect(display, window->client).value_or(Rect{}) << " pid " << window->pid << '\n';
    if (window->pid != 0) {
        EXPECT_EQ(window->pid, game.pid()) << "the \"Ostrel\" window belongs to another process";
    }

    requestClose(display, window->client);
    const auto status = game.waitExit(kExitTimeout);
    ASSERT_TRUE(status.has_value()) << "the program was still running " << kExitTimeout.count()
                                    << " s after its main window was closed";
    EXPECT_EQ(status->describe(), "exit code 0");
}

} // namespace
