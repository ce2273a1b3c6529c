// The game's New game dialog on a real display: it wears the game's own
// frame, so the window manager adds no decoration; its client area opens in
// the middle of the game's window, its caption drags it through the window
// manager, and its close box closes it. (The games themselves are played in
// process, in tests/scenario.)
//
//   e2e_game PATH/TO/ostrel2     (inside x11-session.sh)

#include "tests/e2e/program/GameOnDisplay.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/skin/WindowFrame.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

using namespace ostrel::xdriver;
using namespace ostrel::e2e;

namespace {

constexpr auto kWindowTimeout = 10s;

TEST(GameDialog, NewGameDialogWearsItsOwnFrameAndIsDraggedAndClosedByIt)
{
    Connection display;
    GameOnDisplay game(display);
    using ostrel::WindowFrame;
    constexpr int kBorder = WindowFrame::kBorder;
    constexpr int kTitleBar = WindowFrame::titleBarHeight(WindowFrame::Kind::Tool);
    constexpr int kClientWidth = ostrel::NewGameDialog::kClientSize.width();
    constexpr int kClientHeight = ostrel::NewGameDialog::kClientSize.height();
    pressKey(display, XK_n, Control);
    const WindowInfo dialog = game.waitForDialog(kNewGameTitle);

    const Rect window = contentRect(display, dialog.client).value_or(Rect{});
    EXPECT_EQ(frameRect(display, dialog.client), window) << "the window manager decorated the dialog";
    EXPECT_EQ(window.width, kClientWidth + 2 * kBorder);
    EXPECT_EQ(window.height, kClientHeight + kTitleBar + kBorder);
    const Rect main = contentRect(display, game.mainWindow().client).value_or(Rect{});
    EXPECT_EQ(window.x + kBorder + (kClientWidth - 1) / 2, main.x + (main.width - 1) / 2);
    EXPECT_EQ(window.y + kTitleBar + (kClientHeight - 1) / 2, main.y + (main.height - 1) / 2);

    // Held on its caption and moved, the dialog follows the pointer. The
    // press goes to the window manager first (it focuses on a click), then
    // to the game, which hands the drag back to the manager; a move sent
    // before the manager has taken it over makes Qt call the drag off, as
    // it would for a hand that quick. So the hand moves only once all three
    // have handled what came before, each seen by a round trip through it.
    const Rect moved{window.x + 30, window.y + 25, window.width, window.height};
    movePointer(display, window.x + 40, window.y + 10);
    pressButton(display, MouseButton::Left);
    // Off the pointer, so the probe's cover crosses nothing under it.
    const Rect lowerRight{window.x + window.width - 40, window.y + window.height - 30, 30, 20};
    ASSERT_TRUE(windowManagerRoundTrip(display, kWindowTimeout)) << "the window manager did not answer";
    ASSERT_TRUE(repaintRoundTrip(display, lowerRight, kWindowTimeout)) << "the dialog did not repaint";
    ASSERT_TRUE(windowManagerRoundTrip(display, kWindowTimeout)) << "the window manager did not answer";
    movePointer(display, window.x + 70, window.y + 35);
    const bool followed = waitUntil([&] { return contentRect(display, dialog.client) == moved; }, kWindowTimeout);
    releaseButton(display, MouseButton::Left);
    EXPECT_TRUE(followed) << "dragged by 30,25 from " << window << ", now at "
                          << contentRect(display, dialog.client).value_or(Rect{});

    // The close box sits at the right end of the caption. A busy window
    // manager may still hold the pointer from the drag and would take the
    // click for itself, so the click waits until it has let go.
    ASSERT_TRUE(waitPointerFree(display, kWindowTimeout)) << "the pointer stayed grabbed after the drag";
    const Rect now = contentRect(display, dialog.client).value_or(Rect{});
    clickAt(display, now.x + now.width - 14, now.y + 10);
    EXPECT_TRUE(waitNotViewable(display, dialog.client, kWindowTimeout)) << "the close box did not close the dialog";

    EXPECT_EQ(game.close().describe(), "exit code 0");
}

} // namespace
