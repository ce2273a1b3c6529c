// The game's dialogs on a real display. The New game dialog wears the
// game's own frame, so the window manager adds no decoration; its client
// area opens in the middle of the game's window, its caption drags it
// through the window manager, and its close box closes it. The About box,
// enlarged by its corner, gives the window system's memory for it back once
// it closes, and opens again as it first did. (The games themselves are
// played in process, in tests/scenario.)
//
//   e2e_game PATH/TO/ostrel2     (inside x11-session.sh)

#include "tests/e2e/program/GameOnDisplay.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/skin/WindowFrame.h"

#include <X11/keysym.h>
#include <algorithm>
#include <gtest/gtest.h>

using namespace ostrel::xdriver;
using namespace ostrel::e2e;

namespace {

constexpr auto kWindowTimeout = 10s;

// Holds the left button down at `x`, `y` on a window of the game, where its
// frame hands the drag to the window manager, and returns once the manager
// has taken it over. The press goes to the window manager first (it focuses
// on a click), then to the game, which hands the drag back to the manager; a
// move sent before the manager has taken it over makes Qt call the drag off,
// as it would for a hand that quick. So the hand may move only once all
// three have handled what came before, each seen by a round trip through
// it; `probe` lies on the game's windows, off the pointer, so the probe's
// cover crosses nothing under it.
void holdForDrag(const Connection& display, int x, int y, const Rect& probe)
{
    movePointer(display, x, y);
    pressButton(display, MouseButton::Left);
    ASSERT_TRUE(windowManagerRoundTrip(display, kWindowTimeout)) << "the window manager did not answer";
    ASSERT_TRUE(repaintRoundTrip(display, probe, kWindowTimeout)) << "the game did not repaint";
    ASSERT_TRUE(windowManagerRoundTrip(display, kWindowTimeout)) << "the window manager did not answer";
}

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

    // Held on its caption and moved, the dialog follows the pointer.
    const Rect moved{window.x + 30, window.y + 25, window.width, window.height};
    const Rect lowerRight{window.x + window.width - 40, window.y + window.height - 30, 30, 20};
    ASSERT_NO_FATAL_FAILURE(holdForDrag(display, window.x + 40, window.y + 10, lowerRight));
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

// Shared memory the game has mapped in: on X, mostly the images its windows
// are painted into, each as large as its window.
long sharedKiB(GameOnDisplay& game)
{
    return readProcessUsage(game.process().pid()).value_or(ProcessUsage{}).sharedKiB;
}

// Opens the About box from the menu by keys (F10, then the next menu, its
// second item) and returns where it opened, once it has the focus. The
// menu's keys wait for the menu: a failure then tells which step missed.
std::pair<WindowInfo, Rect> openAbout(const Connection& display, GameOnDisplay& game)
{
    pressKey(display, XK_F10);
    // Menus are popups of the game's, which bypass the window manager.
    const auto menuOpen = [&] {
        const std::vector<WindowInfo> windows = listTopLevelWindows(display);
        return std::any_of(windows.begin(), windows.end(), [&](const WindowInfo& window) {
            return window.viewable && window.overrideRedirect && window.pid == game.process().pid();
        });
    };
    if (!waitUntil(menuOpen, kWindowTimeout))
        throw DriverError("F10 opened no menu; windows:\n" + describeWindows(display));
    for (const KeySymbol key : {XK_Right, XK_Down, XK_Return})
        pressKey(display, key);
    const WindowInfo about = game.waitForDialog(kAboutTitle);
    return {about, contentRect(display, about.client).value_or(Rect{})};
}

// Closes the box by Esc; true once it is gone and the game's window has the
// focus again, without the test asking the window manager for it.
bool closeAbout(const Connection& display, GameOnDisplay& game, const WindowInfo& about)
{
    pressKey(display, XK_Escape);
    const WindowInfo& main = game.mainWindow();
    const auto mainActive = [&] {
        const WindowId active = activeWindow(display);
        return active == main.client || active == main.frame;
    };
    return waitNotViewable(display, about.client, kWindowTimeout) && waitUntil(mainActive, kWindowTimeout);
}

TEST(GameDialog, AboutBoxEnlargedByItsCornerGivesItsMemoryBackWhenClosed)
{
    Connection display;
    GameOnDisplay game(display);
    // Measured from after a first opening, so that what any opening leaves
    // for good (the menu's own window, say) is there already.
    const auto [first, designed] = openAbout(display, game);
    ASSERT_TRUE(closeAbout(display, game, first)) << "Esc did not close the About box; windows:\n"
                                                  << describeWindows(display);
    game.settle();
    const long closedKiB = sharedKiB(game);
    ASSERT_GT(closedKiB, 0) << "no shared memory seen, not even the game's window's";

    const auto [second, reopened] = openAbout(display, game);
    EXPECT_EQ(reopened, designed) << "the second opening is not where and as large as the first";
    // Held by its lower right corner and taken to the screen's.
    const int screenRight = display.screenWidth() - 1;
    const int screenBottom = display.screenHeight() - 1;
    const Rect logo{reopened.x + 20, reopened.y + 30, 30, 20};
    ASSERT_NO_FATAL_FAILURE(
        holdForDrag(display, reopened.x + reopened.width - 2, reopened.y + reopened.height - 2, logo));
    // The pointer keeps moving while the test waits: on a loaded machine the
    // window manager now and then starts the resize but lets its first motion
    // pass unfollowed; it follows the next.
    int moves = 0;
    const bool enlarged = waitUntil(
        [&] {
            const Rect now = contentRect(display, second.client).value_or(Rect{});
            if (now.x + now.width >= screenRight - 2 && now.y + now.height >= screenBottom - 2)
                return true;
            movePointer(display, screenRight - moves++ % 2, screenBottom);
            return false;
        },
        kWindowTimeout, 250ms);
    releaseButton(display, MouseButton::Left);
    const Rect large = contentRect(display, second.client).value_or(Rect{});
    ASSERT_TRUE(enlarged) << "dragged by its corner from " << reopened << " to the screen's, now " << large;
    // Painted at that size, the box's image takes four bytes a pixel.
    const long largeKiB = long(large.width) * large.height * 4 / 1024;
    ASSERT_TRUE(waitUntil([&] { return sharedKiB(game) >= closedKiB + largeKiB / 2; }, kWindowTimeout))
        << "the enlarged box's image never showed: " << sharedKiB(game) << " KiB shared, " << closedKiB
        << " KiB before it opened";

    ASSERT_TRUE(waitPointerFree(display, kWindowTimeout)) << "the pointer stayed grabbed after the drag";
    ASSERT_TRUE(closeAbout(display, game, second)) << "Esc did not close the enlarged About box";
    // Less than the box at its designed size takes: nothing of it is left.
    constexpr long kSlackKiB = 256;
    EXPECT_TRUE(waitUntil([&] { return sharedKiB(game) <= closedKiB + kSlackKiB; }, kWindowTimeout))
        << "closed, the box once enlarged to " << large << " leaves " << sharedKiB(game) - closedKiB
        << " KiB of shared memory mapped";

    const auto [third, afterEnlarging] = openAbout(display, game);
    EXPECT_EQ(afterEnlarging, designed) << "after an enlarged opening, the next is not where and as large as the first";
    EXPECT_EQ(game.close().describe(), "exit code 0");
}

} // namespace
