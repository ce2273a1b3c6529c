// A player's games on the real program, seen and played only through the
// screen, the pointer and the keyboard: an easy game by mouse up to a wrong
// click and the result's locked buttons, a restart, then an unreal game
// played by keys; and the New game dialog in the game's own frame.
//
//   e2e_game PATH/TO/ostrel2     (inside x11-session.sh)

#include "tests/e2e/game/BoardWatcher.h"
#include "tests/e2e/game/ResultOnScreen.h"
#include "tests/e2e/program/GameOnDisplay.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/skin/WindowFrame.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

using namespace ostrel::xdriver;
using namespace ostrel::e2e;

namespace {

constexpr auto kWindowTimeout = 10s;
// A round shows at most six tiles here, about 8 s at the slowest pace;
// the rest is room for a loaded machine.
constexpr auto kShowTimeout = 30s;

Clock::duration medianOf(std::vector<Clock::duration> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? Clock::duration{} : values[values.size() / 2];
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game_.emplace(display_);
        main_.emplace(game_->onScreen());
        watcher_.emplace(display_, *main_);
    }

    // Ctrl+N, then `downs` presses of the down arrow and Enter in the dialog.
    void startNewGame(int downs)
    {
        ASSERT_TRUE(game_->waitFocused(game_->mainWindow()));
        pressKey(display_, XK_n, Control);
        const WindowInfo dialog = game_->waitForDialog(kNewGameTitle);
        for (int i = 0; i < downs; ++i)
            pressKey(display_, XK_Down);
        pressKey(display_, XK_Return);
        ASSERT_TRUE(waitNotViewable(display_, dialog.client, kWindowTimeout)) << "Start did not close the dialog";
    }

    // Watches one round's show and checks it showed `length` tiles and then
    // handed the board to the player.
    std::vector<int> expectShow(std::size_t length)
    {
        const ShowOnScreen show = watcher_->watchShow(kShowTimeout);
        std::cout << "show: " << show.describe() << '\n';
        EXPECT_EQ(show.tiles.size(), length) << show.describe();
        EXPECT_TRUE(show.reachedInput) << show.describe();
        litTimes_.insert(litTimes_.end(), show.litFor.begin(), show.litFor.end());
        return show.tiles;
    }

    // Holds the button until the tile shows itself pressed. The window
    // manager holds the pointer for a moment on every press, to focus and
    // raise; a release and the next move sent within that moment can be
    // handed on in the wrong order, and Qt would see the release off the
    // tile. A player's hand is never that quick; waiting for the pressed
    // look makes the driver as slow as that, and no slower. The press waits
    // until no tile stands out, so the pressed look it then waits for is
    // its own, not the last click's on the same tile, not yet repainted.
    void clickTile(int tile)
    {
        const auto noneStandsOut = [&] { return BoardWatcher::litTile(watcher_->look()) == 0; };
        EXPECT_TRUE(waitUntil(noneStandsOut, kWindowTimeout)) << "a tile stayed lit or pressed before a click";
        const Rect area = main_->tileArea(tile);
        movePointer(display_, area.centerX(), area.centerY());
        pressButton(display_, MouseButton::Left);
        EXPECT_TRUE(watcher_->waitStandsOut(tile, kWindowTimeout)) << "tile " << tile << " never looked pressed";
        releaseButton(display_, MouseButton::Left);
    }

    // The result's buttons are locked for a while after it opens: Enter
    // then must not restart, and the dialog must still be there when the
    // lock is seen to end; after that, one Enter restarts. Whether the lock
    // was still on when the game handled an Enter is read from the repaint
    // it makes after handling it, never from a clock. Should the game have
    // been held up past the lock before it handled the Enter, as a busy
    // machine may do, this result tells nothing either way: the game is
    // restarted and lost at once, and the next result tried instead.
    void checkResultLockThenRestart()
    {
        using Look = ResultOnScreen::Look;
        constexpr int kTries = 3;
        for (int attempt = 1; attempt <= kTries; ++attempt) {
            const WindowInfo dialog = game_->waitForDialog(kResultTitle);
            const ResultOnScreen result(display_, dialog);
            // Every paint the opening asked for is on screen once this
            // repaint is, so the next one is the game's answer to the Enter.
            const Look opened = result.lookAfterRepaint(kWindowTimeout);
            ASSERT_NE(opened, Look::Unclear) << "the result was not painted";
            ASSERT_NE(opened, Look::Closed) << "the result closed by itself";
            Look afterEnter = opened;
            if (opened == Look::Locked) {
                pressKey(display_, XK_Return);
                afterEnter = result.lookAfterRepaint(kWindowTimeout);
                ASSERT_NE(afterEnter, Look::Unclear) << "the result was not repainted after Enter";
            }
            if (afterEnter == Look::Locked) {
                Look seen = Look::Locked;
                const auto settled = [&] {
                    seen = result.look();
                    return seen == Look::Unlocked || seen == Look::Closed;
                };
                ASSERT_TRUE(waitUntil(settled, 20s, 20ms))
                    << "the result's buttons never unlocked";
                ASSERT_NE(seen, Look::Closed) << "the result closed as its lock ended, with no key pressed since";
                pressKey(display_, XK_Return);
                ASSERT_TRUE(waitNotViewable(display_, dialog.client, kWindowTimeout))
                    << "Enter did not restart from the unlocked result";
                return;
            }
            // A working lock shows this only when the game got to the result,
            // or to the Enter, after the lock had ended.
            std::cout << "try " << attempt << ": the result was " << describe(opened) << " when first seen";
            if (opened == Look::Locked)
                std::cout << " and " << describe(afterEnter) << " after Enter";
            std::cout << '\n';
            if (attempt == kTries)
                break;
            if (afterEnter == Look::Unlocked) {
                pressKey(display_, XK_Return);
                ASSERT_TRUE(waitNotViewable(display_, dialog.client, kWindowTimeout))
                    << "Enter did not restart from the unlocked result";
            }
            SCOPED_TRACE("game restarted to try the lock again");
            const std::vector<int> shown = expectShow(2);
            ASSERT_EQ(shown.size(), 2u);
            clickTile(shown.front() % 6 + 1);
            movePointerAway();
        }
        FAIL() << "Enter was never seen to meet the lock of the result, in " << kTries << " tries (each shown above)";
    }

    // Off the board, so no tile is left hovered for the next show.
    void movePointerAway()
    {
        const Rect client = main_->clientArea();
        movePointer(display_, client.x + client.width / 2, client.y + client.height - 5);
    }

    // Closes the main window as a player would; the game must then exit cleanly.
    void expectCleanQuit() { EXPECT_EQ(game_->close().describe(), "exit code 0"); }

    // The lit times seen since the last call.
    std::vector<Clock::duration> takeLitTimes() { return std::exchange(litTimes_, {}); }

    Connection display_;
    std::optional<GameOnDisplay> game_;
    std::optional<MainWindowOnScreen> main_;
    std::optional<BoardWatcher> watcher_;
    std::vector<Clock::duration> litTimes_;
};

TEST_F(GameTest, EasyGameByMouseToTheResultThenUnrealGameByKeys)
{
    // Easy is checked on the first opening.
    ASSERT_NO_FATAL_FAILURE(startNewGame(0));
    for (std::size_t length : {2u, 3u}) {
        SCOPED_TRACE("easy round of " + std::to_string(length));
        const std::vector<int> shown = expectShow(length);
        ASSERT_EQ(shown.size(), length);
        for (int tile : shown)
            clickTile(tile);
        movePointerAway();
    }

    // The third round grows by one more; its last tile is answered wrong.
    const std::vector<int> shown = expectShow(4);
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i + 1 < shown.size(); ++i)
        clickTile(shown[i]);
    clickTile(shown.back() % 6 + 1);
    movePointerAway();

    ASSERT_NO_FATAL_FAILURE(checkResultLockThenRestart());

    // The restart is a new easy game: two tiles again.
    SCOPED_TRACE("restarted game");
    expectShow(2);
    const auto easyLit = takeLitTimes();

    // The choice is remembered, so two steps down reach the unreal row.
    ASSERT_NO_FATAL_FAILURE(startNewGame(2));
    ASSERT_TRUE(game_->waitFocused(game_->mainWindow()));
    const std::vector<int> unreal = expectShow(5);
    ASSERT_EQ(unreal.size(), 5u);
    for (int tile : unreal)
        pressKey(display_, kTileKeys[tile - 1]);
    SCOPED_TRACE("second unreal round");
    expectShow(6);
    const auto unrealLit = takeLitTimes();

    // Nominally 800 ms at the easy pace and 200 ms at the unreal one; for
    // the reader only, since a busy machine stretches what the screen shows.
    // The intervals the chosen difficulty sets are checked in the window's
    // own test.
    std::cout << "median lit time: easy " << ms(medianOf(easyLit)) << " ms, unreal " << ms(medianOf(unrealLit))
              << " ms\n";

    expectCleanQuit();
}

// The dialogs wear the game's own frame: the platform adds no decoration,
// the client area opens in the middle of the game's window, the caption
// drags the dialog through the window manager, and the close box closes it.
TEST_F(GameTest, NewGameDialogWearsItsOwnFrameAndIsDraggedAndClosedByIt)
{
    using ostrel::WindowFrame;
    constexpr int kBorder = WindowFrame::kBorder;
    constexpr int kTitleBar = WindowFrame::titleBarHeight(WindowFrame::Kind::Tool);
    constexpr int kClientWidth = ostrel::NewGameDialog::kClientSize.width();
    constexpr int kClientHeight = ostrel::NewGameDialog::kClientSize.height();
    pressKey(display_, XK_n, Control);
    const WindowInfo dialog = game_->waitForDialog(kNewGameTitle);

    const Rect window = contentRect(display_, dialog.client).value_or(Rect{});
    EXPECT_EQ(frameRect(display_, dialog.client), window) << "the window manager decorated the dialog";
    EXPECT_EQ(window.width, kClientWidth + 2 * kBorder);
    EXPECT_EQ(window.height, kClientHeight + kTitleBar + kBorder);
    const Rect game = contentRect(display_, game_->mainWindow().client).value_or(Rect{});
    EXPECT_EQ(window.x + kBorder + (kClientWidth - 1) / 2, game.x + (game.width - 1) / 2);
    EXPECT_EQ(window.y + kTitleBar + (kClientHeight - 1) / 2, game.y + (game.height - 1) / 2);

    // Held on its caption and moved, the dialog follows the pointer. The
    // press goes to the window manager first (it focuses on a click), then
    // to the game, which hands the drag back to the manager; a move sent
    // before the manager has taken it over makes Qt call the drag off, as
    // it would for a hand that quick. So the hand moves only once all three
    // have handled what came before, each seen by a round trip through it.
    const Rect moved{window.x + 30, window.y + 25, window.width, window.height};
    movePointer(display_, window.x + 40, window.y + 10);
    pressButton(display_, MouseButton::Left);
    // Off the pointer, so the probe's cover crosses nothing under it.
    const Rect lowerRight{window.x + window.width - 40, window.y + window.height - 30, 30, 20};
    ASSERT_TRUE(windowManagerRoundTrip(display_, kWindowTimeout)) << "the window manager did not answer";
    ASSERT_TRUE(repaintRoundTrip(display_, lowerRight, kWindowTimeout)) << "the dialog did not repaint";
    ASSERT_TRUE(windowManagerRoundTrip(display_, kWindowTimeout)) << "the window manager did not answer";
    movePointer(display_, window.x + 70, window.y + 35);
    const bool followed = waitUntil([&] { return contentRect(display_, dialog.client) == moved; }, kWindowTimeout);
    releaseButton(display_, MouseButton::Left);
    EXPECT_TRUE(followed) << "dragged by 30,25 from " << window << ", now at "
                          << contentRect(display_, dialog.client).value_or(Rect{});

    // The close box sits at the right end of the caption. A busy window
    // manager may still hold the pointer from the drag and would take the
    // click for itself, so the click waits until it has let go.
    ASSERT_TRUE(waitPointerFree(display_, kWindowTimeout)) << "the pointer stayed grabbed after the drag";
    const Rect now = contentRect(display_, dialog.client).value_or(Rect{});
    clickAt(display_, now.x + now.width - 14, now.y + 10);
    EXPECT_TRUE(waitNotViewable(display_, dialog.client, kWindowTimeout)) << "the close box did not close the dialog";

    expectCleanQuit();
}

} // namespace
