// The game as an X client of weston's Xwayland, the way a desktop whose Qt
// has no Wayland platform runs it. Weston shows Xwayland's windows in its
// output window on the test's X server, where the keys are pressed and the
// board is read; the game's windows are found on Xwayland's own display.

#include "game/Difficulty.h"
#include "tests/e2e/program/BoardWatcher.h"
#include "tests/e2e/program/GameOnDisplay.h"
#include "tests/e2e/wayland/Weston.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

using namespace ostrel::xdriver;

namespace ostrel::e2e {
namespace {

constexpr auto kXwaylandStartTimeout = 30s;
constexpr auto kRoundTimeout = 30s;

// Answers the first round of an easy game by its tiles' keys and returns
// the second round's show: one tile longer, it proves that every key counted.
ShowOnScreen playFirstRoundByKeys(const Connection& screen, GameOnDisplay& game, BoardWatcher& watcher)
{
    ShowOnScreen failed;
    // Weston hands the keyboard back only once the dialog's surface is gone,
    // and the dialog's last picture may linger on the board until then.
    if (!game.waitFocused(game.mainWindow())) {
        failed.problem = "the main window never got the keyboard back";
        return failed;
    }
    const ShowOnScreen show = watcher.watchShow(kRoundTimeout);
    const auto firstLength = static_cast<std::size_t>(kDifficulties.front().baseLength);
    if (!show.problem.empty() || show.tiles.size() != firstLength) {
        failed.problem = "the first round showed " + show.describe();
        return failed;
    }
    for (int tile : show.tiles)
        pressKey(screen, kTileKeys[tile - 1]);
    ShowOnScreen next = watcher.watchShow(kRoundTimeout);
    if (next.problem.empty() && next.tiles.size() != firstLength + 1)
        next.problem = "after the keys of " + show.describe() + " the board showed " + next.describe();
    return next;
}

TEST(Xwayland, RoundsByKeysAfterTheNewGameAndTheResultDialog)
{
    Connection screen;
    Weston weston(Weston::Backend::X11, Weston::Xwayland::On);
    std::string why;
    ASSERT_TRUE(weston.waitReady(kXwaylandStartTimeout, why)) << why;
    const auto output = findWindow(screen, {.title = "Weston Compositor - screen0"}, kXwaylandStartTimeout);
    ASSERT_TRUE(output) << "weston's window did not show on the X server";
    const Rect outputArea = contentRect(screen, output->client).value_or(Rect{});
    // With no window manager on the test's server the keys go where the
    // pointer is: into weston's window, below the game's.
    movePointer(screen, outputArea.x + outputArea.width / 2, outputArea.y + outputArea.height - 8);

    const std::string xwaylandName = weston.xwaylandDisplay(kXwaylandStartTimeout);
    ASSERT_FALSE(xwaylandName.empty()) << "weston served no X display\n" << weston.logTail();
    const Connection xwayland(xwaylandName.c_str());
    GameOnDisplay game(xwayland, {.environment = {{"DISPLAY", xwaylandName},
                                                  {"QT_QPA_PLATFORM", "xcb"},
                                                  {"XDG_RUNTIME_DIR", weston.runtimeDir()},
                                                  {"WAYLAND_DISPLAY", ""}}});
    const MainWindowOnScreen main(xwayland, game.mainWindow().client, {outputArea.x, outputArea.y});
    BoardWatcher watcher(screen, main);

    pressKey(screen, XK_n, Control);
    game.waitForDialog(kNewGameTitle);
    pressKey(screen, XK_Return); // Старт, with the easy game checked
    const ShowOnScreen second = playFirstRoundByKeys(screen, game, watcher);
    ASSERT_EQ(second.problem, "") << "after the New game dialog";

    // A wrong first key ends the game; Enter, once the result's lock is
    // over, starts the next one.
    pressKey(screen, kTileKeys[second.tiles.front() % 6]);
    game.waitForDialog(kResultTitle);
    ASSERT_TRUE(waitUntil(
        [&] {
            pressKey(screen, XK_Return);
            return game.visibleDialogs().empty();
        },
        kRoundTimeout, 250ms))
        << "Enter never closed the result";
    ASSERT_EQ(playFirstRoundByKeys(screen, game, watcher).problem, "") << "after the Result dialog";

    // Weston's window manager passes no close request on; the window's own
    // protocol still closes it.
    sendDeleteWindow(xwayland, game.mainWindow().client);
    const auto status = game.process().waitExit(GameOnDisplay::kTimeout);
    ASSERT_TRUE(status) << "still running after its main window was closed";
    EXPECT_EQ(status->describe(), "exit code 0");
}

} // namespace
} // namespace ostrel::e2e
