// The game starts, shows its main window after the splash, and ends cleanly
// when the window is closed the way a user closes it; and a game started by
// keys plays its show and ends on a wrong key, played blind.
//
//   e2e_smoke [gtest options] PATH/TO/ostrel2     (inside x11-session.sh)

#include "tests/e2e/program/GameOnDisplay.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

using namespace ostrel::e2e;
using namespace ostrel::xdriver;

namespace {

TEST(Smoke, MainWindowOpensAndClosingItEndsTheProgram)
{
    Connection display;
    GameOnDisplay game(display);
    std::cout << "main window " << std::hex << game.mainWindow().client << std::dec << " content "
              << contentRect(display, game.mainWindow().client).value_or(Rect{}) << " pid "
              << game.mainWindow().pid << '\n';
    if (game.mainWindow().pid != 0) {
        EXPECT_EQ(game.mainWindow().pid, game.process().pid()) << "the \"Ostrel\" window belongs to another process";
    }
    EXPECT_EQ(game.close().describe(), "exit code 0");
}

// Q while nothing is to be answered does nothing, and during the player's
// turn is right or wrong: pressed on, it ends the game on the first round
// whose tile it is not.
TEST(Smoke, GameStartedByKeysEndsOnAWrongKey)
{
    Connection display;
    GameOnDisplay game(display);
    pressKey(display, XK_n, Control);
    const WindowInfo dialog = game.waitForDialog(kNewGameTitle);
    pressKey(display, XK_Return);
    ASSERT_TRUE(waitNotViewable(display, dialog.client, GameOnDisplay::kTimeout)) << "Enter did not start a game";
    const bool over = waitUntil(
        [&] {
            pressKey(display, XK_q);
            return findWindow(display, {.title = kResultTitle, .pid = game.process().pid()}).has_value();
        },
        GameOnDisplay::kTimeout, 200ms);
    EXPECT_TRUE(over) << "no result after " << ms(GameOnDisplay::kTimeout) / 1000 << " s of Q";
    EXPECT_EQ(game.close().describe(), "exit code 0");
}

} // namespace
