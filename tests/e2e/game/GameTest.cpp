// A player's games on the real program, seen and played only through the
// screen, the pointer and the keyboard: an easy game by mouse up to a wrong
// click and the result's locked buttons, a restart, then an unreal game
// played by keys; and the New game dialog in the game's own frame.
//
//   e2e_game PATH/TO/ostrel2     (inside x11-session.sh)

#include "tests/e2e/game/BoardWatcher.h"
#include "tests/e2e/game/GameWindows.h"
#include "tests/e2e/program/ProgramUnderTest.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <thread>

using namespace ostrel::xdriver;
using namespace ostrel::e2e;

namespace {

constexpr auto kMainWindowTimeout = 15s; // the splash takes two of them
constexpr auto kWindowTimeout = 10s;
// A round shows at most six tiles here, about 8 s at the slowest pace;
// the rest is room for a loaded machine.
constexpr auto kShowTimeout = 30s;
constexpr auto kExitTimeout = 10s;

// Keys of the tiles in their board layout: top row Q W E, bottom row A S D.
constexpr KeySymbol kTileKeys[] = {XK_q, XK_w, XK_e, XK_a, XK_s, XK_d};

Clock::duration medianOf(std::vector<Clock::duration> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? Clock::duration{} : values[values.size() / 2];
}

long long ms(Clock::duration d)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game_.emplace(Process::launch({programUnderTest()}));
        std::string why;
        auto window = waitForMainWindow(display_, *game_, kMainWindowTimeout, why);
        ASSERT_TRUE(window.has_value()) << why;
        main_.emplace(display_, *window);
        watcher_.emplace(display_, *main_);
        ASSERT_TRUE(waitFocused(display_, main_->window(), kWindowTimeout)) << describeWindows(display_);
    }

    WindowInfo waitForDialog(const std::string& title)
    {
        auto dialog = findWindow(display_, {.title = title, .pid = game_->pid()}, kWindowTimeout);
        if (!dialog) {
            ADD_FAILURE() << "no \"" << title << "\" window appeared:\n" << describeWindows(display_);
            return {};
        }
        EXPECT_TRUE(waitFocused(display_, *dialog, kWindowTimeout)) << title << " did not get the focus";
        return *dialog;
    }

    // Ctrl+N, then `downs` presses of the down arrow and Enter in the dialog.
    void startNewGame(int downs)
    {
        ASSERT_TRUE(waitFocused(display_, main_->window(), kWindowTimeout));
        pressKey(display_, XK_n, Control);
        const WindowInfo dialog = waitForDialog("Новая игра");
        ASSERT_NE(dialog.client, 0u);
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
    // look makes the driver as slow as that, and no slower.
    void clickTile(int tile)
    {
        const Rect area = main_->tileArea(tile);
        movePointer(display_, area.centerX(), area.centerY());
        pressButton(display_, MouseButton::Left);
        EXPECT_TRUE(watcher_->waitStandsOut(tile, kWindowTimeout)) << "tile " << tile << " never looked pressed";
        releaseButton(display_, MouseButton::Left);
    }

    // Off the board, so no tile is left hovered for the next show.
    void movePointerAway()
    {
        const Rect client = main_->clientArea();
        movePointer(display_, client.x + client.width / 2, client.y + client.height - 5);
    }

    // The lit times seen since the last call.
    std::vector<Clock::duration> takeLitTimes() { return std::exchange(litTimes_, {}); }

    Connection display_;
    std::optional<Process> game_;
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

    const WindowInfo result = waitForDialog("Результат игры");
    ASSERT_NE(result.client, 0u);
    // Right after it appears its buttons are locked: Enter must not restart.
    // The watch is far shorter than the lock, counted from our own sighting.
    pressKey(display_, XK_Return);
    EXPECT_FALSE(waitNotViewable(display_, result.client, 500ms))
        << "Enter acted on the result while its buttons were locked";

    // Enter again until it works: each press either meets the lock and does
    // nothing or restarts, so the dialog closes as soon as the lock ends
    // without the test guessing how long that took on this machine.
    int ignored = 1;
    bool closed = false;
    const auto giveUp = Clock::now() + 20s;
    while (!closed && Clock::now() < giveUp) {
        pressKey(display_, XK_Return);
        closed = waitNotViewable(display_, result.client, 250ms);
        ignored += closed ? 0 : 1;
    }
    ASSERT_TRUE(closed) << "Enter never restarted from the result";
    std::cout << ignored << " presses of Enter met the lock\n";

    // The restart is a new easy game: two tiles again.
    SCOPED_TRACE("restarted game");
    expectShow(2);
    const auto easyLit = takeLitTimes();

    // The choice is remembered, so two steps down reach the unreal row.
    ASSERT_NO_FATAL_FAILURE(startNewGame(2));
    ASSERT_TRUE(waitFocused(display_, main_->window(), kWindowTimeout));
    const std::vector<int> unreal = expectShow(5);
    ASSERT_EQ(unreal.size(), 5u);
    for (int tile : unreal)
        pressKey(display_, kTileKeys[tile - 1]);
    SCOPED_TRACE("second unreal round");
    expectShow(6);
    const auto unrealLit = takeLitTimes();

    // Lit for 800 ms at the easy pace and 200 ms at the unreal one. Only the
    // ratio is checked, with room to spare, so a loaded machine cannot make
    // it fail; a pace merely equal to the easy one does.
    std::cout << "median lit time: easy " << ms(medianOf(easyLit)) << " ms, unreal " << ms(medianOf(unrealLit))
              << " ms\n";
    EXPECT_LT(2 * medianOf(unrealLit), medianOf(easyLit)) << "the unreal game did not show at a faster pace";

    requestClose(display_, main_->window().client);
    const auto status = game_->waitExit(kExitTimeout);
    ASSERT_TRUE(status.has_value()) << "still running after its window was closed";
    EXPECT_EQ(status->describe(), "exit code 0");
}

// The dialogs wear the game's own frame: the platform adds no decoration,
// the client area opens in the middle of the game's window, the caption
// drags the dialog through the window manager, and the close box closes it.
TEST_F(GameTest, NewGameDialogWearsItsOwnFrameAndIsDraggedAndClosedByIt)
{
    // The tool frame around the dialog's 138 x 128 client: 4 px borders, a 20 px title bar.
    constexpr int kBorder = 4, kTitleBar = 20, kClientWidth = 138, kClientHeight = 128;
    pressKey(display_, XK_n, Control);
    const WindowInfo dialog = waitForDialog("Новая игра");
    ASSERT_NE(dialog.client, 0u);

    const Rect window = contentRect(display_, dialog.client).value_or(Rect{});
    EXPECT_EQ(frameRect(display_, dialog.client), window) << "the window manager decorated the dialog";
    EXPECT_EQ(window.width, kClientWidth + 2 * kBorder);
    EXPECT_EQ(window.height, kClientHeight + kTitleBar + kBorder);
    const Rect game = contentRect(display_, main_->window().client).value_or(Rect{});
    EXPECT_EQ(window.x + kBorder + (kClientWidth - 1) / 2, game.x + (game.width - 1) / 2);
    EXPECT_EQ(window.y + kTitleBar + (kClientHeight - 1) / 2, game.y + (game.height - 1) / 2);

    // Held on its caption and moved, the dialog follows the pointer. The
    // window manager takes the drag over a moment after the press; a move
    // sent before that makes Qt call the drag off, as it would for a hand
    // that quick. So the hand rests after pressing, longer at each try; a
    // try the window manager never took over leaves the dialog where it was.
    const Rect moved{window.x + 30, window.y + 25, window.width, window.height};
    bool followed = false;
    for (const auto rest : {100ms, 400ms, 1500ms}) {
        movePointer(display_, window.x + 40, window.y + 10);
        pressButton(display_, MouseButton::Left);
        std::this_thread::sleep_for(rest);
        int nudge = 0;
        followed = waitUntil(
            [&] {
                movePointer(display_, window.x + 70 - (++nudge % 2), window.y + 35);
                movePointer(display_, window.x + 70, window.y + 35);
                return contentRect(display_, dialog.client) == moved;
            },
            3s, 50ms);
        releaseButton(display_, MouseButton::Left);
        if (followed || contentRect(display_, dialog.client) != window)
            break;
    }
    EXPECT_TRUE(followed) << "dragged by 30,25 from " << window << ", now at "
                          << contentRect(display_, dialog.client).value_or(Rect{});

    // The close box sits at the right end of the caption. Clicked until the
    // dialog goes: a busy window manager may still hold the pointer from the
    // drag and hand the release on out of order, and a click that misses the
    // box changes nothing.
    bool closed = false;
    for (int attempt = 0; attempt < 5 && !closed; ++attempt) {
        const Rect now = contentRect(display_, dialog.client).value_or(Rect{});
        clickAt(display_, now.x + now.width - 14, now.y + 10);
        closed = waitNotViewable(display_, dialog.client, 2s);
    }
    EXPECT_TRUE(closed) << "the close box did not close the dialog";

    requestClose(display_, main_->window().client);
    const auto status = game_->waitExit(kExitTimeout);
    ASSERT_TRUE(status.has_value()) << "still running after its window was closed";
    EXPECT_EQ(status->describe(), "exit code 0");
}

} // namespace
