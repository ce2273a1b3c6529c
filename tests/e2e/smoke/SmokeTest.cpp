// The game starts, shows its main window after the splash, and ends cleanly
// when the window is closed the way a user closes it.
//
//   e2e_smoke [gtest options] PATH/TO/ostrel2     (inside x11-session.sh)

#include "tests/e2e/program/GameOnDisplay.h"

#include <gtest/gtest.h>

using namespace ostrel::e2e;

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

} // namespace
