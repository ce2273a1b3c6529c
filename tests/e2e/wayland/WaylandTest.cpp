// The game on a real Wayland compositor: weston, headless or as a window of
// the test's X server, where XTest gives it a pointer and a keyboard. The
// compositor's protocol dump shows what it was told: every window, its
// application id, its parent, when it showed and when it went away.
//
//   e2e_wayland [gtest options] PATH/TO/ostrel2     (inside x11-session.sh --no-wm)

#include "tests/e2e/driver/Properties.h"
#include "tests/e2e/driver/XDriver.h"
#include "tests/e2e/program/GameOnDisplay.h"
#include "tests/e2e/wayland/ProtocolLog.h"
#include "tests/e2e/wayland/Weston.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <signal.h>
#include <unistd.h>

using namespace ostrel::xdriver;

namespace ostrel::e2e {
namespace {

constexpr auto kStartTimeout = 30s;   // weston itself, on a loaded machine
constexpr auto kWindowTimeout = 30s;  // the banner's two seconds and a cold start
constexpr auto kDialogTimeout = 20s;
constexpr auto kExitTimeout = 20s;
constexpr auto kPointerTimeout = 20s; // a client told of the pointer it is known to be under
constexpr std::string_view kAppId = OSTREL_APP_ID;
constexpr int kBannerWidth = 310;
constexpr int kBannerHeight = 100;

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game as a client of one weston, with its standard error kept apart.
class GameOnWeston {
public:
    explicit GameOnWeston(Weston::Backend backend)
        : weston_(backend)
        , log_(weston_.logPath())
    {
    }

    Weston& weston() { return weston_; }
    ProtocolLog& log() { return log_; }
    Process& game() { return *game_; }
    std::string errors() const { return readFile(errorFile()); }

    // `asking` replaces the client environment's own ways of asking for Wayland.
    void launch(const Process::Environment& asking = {})
    {
        auto environment = weston_.clientEnvironment();
        for (const auto& [name, value] : asking) {
            std::erase_if(environment, [&](const auto& entry) { return entry.first == name; });
            environment.emplace_back(name, value);
        }
        environment.emplace_back("DISPLAY", ""); // Wayland or nothing
        // Under LeakSanitizer: full stacks, so Qt's Wayland platform shows in
        // those of the objects it keeps to the end and its suppression applies.
        if (const char* leakOptions = std::getenv("LSAN_OPTIONS"))
            environment.emplace_back("LSAN_OPTIONS", std::string(leakOptions) + ":fast_unwind_on_malloc=0");
        game_ = launchGame({.environment = environment, .errorFile = errorFile()});
    }

    // Polls the log until `ready` holds; false when time ran out or the game
    // ended first.
    template <class Ready>
    bool waitFor(Ready&& ready, Clock::duration timeout, Clock::duration interval = 20ms)
    {
        return waitUntil(
                   [&] {
                       log_.update();
                       return ready() || !game_->running();
                   },
                   timeout, interval) &&
               game_->running();
    }

    // The latest window with that title once it shows.
    std::optional<std::size_t> waitVisible(std::string_view title, Clock::duration timeout)
    {
        std::optional<std::size_t> found;
        waitFor(
            [&] {
                found = log_.find(title);
                return found && log_.toplevels()[*found].visible();
            },
            timeout);
        return found && log_.toplevels()[*found].visible() ? found : std::nullopt;
    }

    std::string state()
    {
        log_.update();
        std::string text = "windows the compositor saw:\n" + log_.describe();
        if (!game_->running())
            text += "the game ended: " + game_->waitExit(0ms)->describe() + "\n";
        return text + "its standard error:\n" + errors() + "weston's log:\n" + weston_.logTail();
    }

private:
    std::string errorFile() const { return weston_.runtimeDir() + "/game.stderr"; }

    Weston weston_;
    ProtocolLog log_;
    std::optional<Process> game_;
};

void expectOwnAppId(const ProtocolLog& log)
{
    for (const Toplevel& window : log.toplevels()) {
        if (window.mappedAt) {
            EXPECT_EQ(window.appIdAtMap, kAppId) << "window \"" << window.title << "\" showed without the app id";
        }
    }
}

// Each way of asking for Wayland, with no X server to fall back on.
struct Asking {
    const char* name;
    Process::Environment environment;
};

class WaylandAsked : public ::testing::TestWithParam<Asking> {};

INSTANTIATE_TEST_SUITE_P(
    Ways, WaylandAsked,
    ::testing::Values(Asking{"Platform", {{"QT_QPA_PLATFORM", "wayland"}}},
                      Asking{"AfterXInTheList", {{"QT_QPA_PLATFORM", "xcb;wayland"}}},
                      Asking{"DisplayNamed", {{"QT_QPA_PLATFORM", ""}}},
                      Asking{"SessionAndDisplay", {{"QT_QPA_PLATFORM", ""}, {"XDG_SESSION_TYPE", "wayland"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(WaylandAsked, BannerThenMainWindowEachWithTheAppIdAndNothingPrinted)
{
    GameOnWeston run(Weston::Backend::Headless);
    std::string why;
    ASSERT_TRUE(run.weston().waitReady(kStartTimeout, why)) << why;
    run.launch(GetParam().environment);

    const auto main = run.waitVisible("Ostrel", kWindowTimeout);
    ASSERT_TRUE(main) << "the main window did not show\n" << run.state();
    const auto& windows = run.log().toplevels();
    std::optional<std::size_t> banner;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        if (windows[i].mappedAt && windows[i].width == kBannerWidth && windows[i].height == kBannerHeight)
            banner = i;
    }
    ASSERT_TRUE(banner) << "no 310 x 100 banner showed\n" << run.state();
    const Toplevel& bannerWindow = windows[*banner];
    const Toplevel& mainWindow = windows[*main];
    EXPECT_LT(*bannerWindow.mappedAt, *mainWindow.mappedAt) << run.state();
    ASSERT_TRUE(bannerWindow.goneAt) << "the banner is still up beside the main window\n" << run.state();
    EXPECT_LE(*bannerWindow.goneAt, *mainWindow.mappedAt) << "both were on screen at once\n" << run.state();
    expectOwnAppId(run.log());

    // No pointer can reach its close box here; the program has had its
    // chance to complain by now.
    run.game().signal(SIGTERM);
    ASSERT_TRUE(run.game().waitExit(kExitTimeout));
    EXPECT_EQ(run.errors(), "");
}

// Finds where weston shows a surface by moving the pointer over its output
// and reading the surface-local position the client was told.
class PointerProbe {
public:
    PointerProbe(const Connection& display, GameOnWeston& run, Rect output)
        : display_(display), run_(run), output_(output)
    {
    }

    // The surface's top-left corner in root coordinates.
    std::optional<std::pair<int, int>> locate(const Toplevel& window, Clock::duration timeout)
    {
        constexpr int kStep = 64;
        std::optional<std::pair<int, int>> origin;
        waitUntil(
            [&] {
                for (int y = kStep / 2; y < output_.height && !origin; y += kStep) {
                    for (int x = kStep / 2; x < output_.width && !origin; x += kStep) {
                        origin = probe(window, output_.x + x, output_.y + y);
                        // A late event from an earlier probe would give a
                        // wrong corner: the middle must be where it says.
                        if (origin && !pointAt(window, *origin, window.width / 2, window.height / 2, kSilence))
                            origin.reset();
                    }
                }
                return origin.has_value();
            },
            timeout, 100ms);
        return origin;
    }

    // Moves the pointer to (x, y) of the surface whose corner is `origin`
    // and waits until the client is told exactly that.
    bool pointAt(const Toplevel& window, std::pair<int, int> origin, int x, int y,
                 Clock::duration timeout = kPointerTimeout)
    {
        movePointer(display_, origin.first + x, origin.second + y);
        ProtocolLog& log = run_.log();
        return waitUntil(
            [&] {
                log.update();
                const auto& seen = log.pointer();
                return seen && seen->client == window.client && seen->surface == window.surface &&
                       static_cast<int>(seen->x) == x && static_cast<int>(seen->y) == y;
            },
            timeout);
    }

private:
    std::optional<std::pair<int, int>> probe(const Toplevel& window, int rootX, int rootY)
    {
        ProtocolLog& log = run_.log();
        log.update();
        const std::size_t before = log.events();
        movePointer(display_, rootX, rootY);
        // Whichever client is under the pointer hears of it, the shell's
        // background included; silence means no surface is there.
        waitUntil(
            [&] {
                log.update();
                return log.pointer() && log.pointer()->at > before;
            },
            kSilence);
        const auto& seen = log.pointer();
        if (!seen || seen->at <= before || seen->client != window.client || seen->surface != window.surface)
            return std::nullopt;
        return std::pair{rootX - static_cast<int>(seen->x), rootY - static_cast<int>(seen->y)};
    }

    // No event within this time means no surface under the pointer. An event
    // a busy machine sends later than that is caught by the check of the
    // middle, and the search goes round again.
    static constexpr auto kSilence = 3s;

    const Connection& display_;
    GameOnWeston& run_;
    Rect output_;
};

// Drags a window by its title bar and checks that the compositor moved it:
// the drag becomes the compositor's own move once the client asks for it,
// and the window then keeps under the pointer the point that was pressed.
void dragByTitleBar(const Connection& display, GameOnWeston& run, PointerProbe& probe, std::size_t index)
{
    constexpr int kGrabX = 40; // on the caption, clear of the close box
    constexpr int kGrabY = 10;
    const Toplevel& window = run.log().toplevels()[index];
    const auto start = probe.locate(window, kWindowTimeout);
    ASSERT_TRUE(start) << "the pointer never met \"" << window.title << "\"\n" << run.state();
    ASSERT_TRUE(probe.pointAt(window, *start, kGrabX, kGrabY)) << run.state();

    pressButton(display, MouseButton::Left);
    const int requestsBefore = window.moveRequests;
    const auto moveAsked = [&] { return run.log().toplevels()[index].moveRequests > requestsBefore; };
    int x = start->first + kGrabX;
    int y = start->second + kGrabY;
    // A step at a time, each waiting a moment for the client, until it asks
    // for the move; a busy client may ask only once it has caught up with
    // the steps, while the button is still down.
    for (int step = 0; step < 30 && !moveAsked(); ++step) {
        movePointer(display, x += 4, y += 3);
        run.waitFor(moveAsked, 200ms);
    }
    const bool asked = moveAsked() || run.waitFor(moveAsked, kPointerTimeout);
    for (int step = 0; step < 10; ++step)
        movePointer(display, x += 8, y += 6);
    releaseButton(display, MouseButton::Left);
    ASSERT_TRUE(asked) << "dragging the title bar asked for no move\n" << run.state();

    const std::pair end{x - kGrabX, y - kGrabY};
    EXPECT_TRUE(probe.pointAt(window, end, kGrabX + 1, kGrabY + 1))
        << "\"" << window.title << "\" did not follow the pointer\n" << run.state();
}

TEST(Wayland, OneGameWithTheDialogsByKeysAndTheCloseBox)
{
    Connection display;
    GameOnWeston run(Weston::Backend::X11);
    std::string why;
    ASSERT_TRUE(run.weston().waitReady(kStartTimeout, why)) << why;
    const auto output = findWindow(display, {.title = "Weston Compositor - screen0"}, kStartTimeout);
    ASSERT_TRUE(output) << "weston's window did not show on the X server";
    const Rect outputArea = contentRect(display, output->client).value_or(Rect{});
    run.launch();

    const auto main = run.waitVisible("Ostrel", kWindowTimeout);
    ASSERT_TRUE(main) << run.state();
    PointerProbe probe(display, run, outputArea);
    const auto origin = probe.locate(run.log().toplevels()[*main], kWindowTimeout);
    ASSERT_TRUE(origin) << "the pointer never met the main window\n" << run.state();
    ASSERT_TRUE(run.waitFor([&] { return run.log().keyboardFocus(run.log().toplevels()[*main].client) ==
                                         run.log().toplevels()[*main].surface; },
                            kDialogTimeout))
        << "the main window did not get the keyboard\n" << run.state();

    // New game: a child of the main window, started with Enter.
    pressKey(display, XK_n, Control);
    const auto newGame = run.waitVisible("Новая игра", kDialogTimeout);
    ASSERT_TRUE(newGame) << "Ctrl+N showed no New game dialog\n" << run.state();
    EXPECT_EQ(run.log().toplevels()[*newGame].parent, main) << "the dialog is not the main window's child";
    dragByTitleBar(display, run, probe, *newGame);
    pressKey(display, XK_Return);
    ASSERT_TRUE(run.waitFor([&] { return !run.log().toplevels()[*newGame].visible(); }, kDialogTimeout))
        << "Enter did not start the game\n" << run.state();

    // The top-left tile's key, again and again: ignored while the round is
    // shown, right now and then, and soon wrong, which ends the game.
    std::optional<std::size_t> result;
    ASSERT_TRUE(run.waitFor(
        [&] {
            result = run.log().find("Результат игры");
            if (result && run.log().toplevels()[*result].visible())
                return true;
            pressKey(display, XK_q);
            return false;
        },
        120s, 250ms))
        << "no result after two minutes of tile keys\n" << run.state();
    EXPECT_EQ(run.log().toplevels()[*result].parent, main) << "the result is not the main window's child";

    // Esc is locked out for the result's first three seconds.
    ASSERT_TRUE(run.waitFor(
        [&] {
            if (!run.log().toplevels()[*result].visible())
                return true;
            pressKey(display, XK_Escape);
            return false;
        },
        kDialogTimeout, 250ms))
        << "Esc never closed the result\n" << run.state();
    expectOwnAppId(run.log());

    // The skinned title bar's close box sits at its right end.
    const Toplevel& mainWindow = run.log().toplevels()[*main];
    const int closeX = mainWindow.width - 18;
    const int closeY = 13;
    ASSERT_TRUE(probe.pointAt(mainWindow, *origin, closeX, closeY)) << "the pointer cannot reach the close box\n"
                                                                    << run.state();
    clickAt(display, origin->first + closeX, origin->second + closeY);
    const auto status = run.game().waitExit(kExitTimeout);
    ASSERT_TRUE(status) << "the close box did not end the program\n" << run.state();
    EXPECT_TRUE(status->succeeded()) << status->describe();
    EXPECT_EQ(run.errors(), "");
}

// Where the session only suggests Wayland and its compositor is gone, the
// game opens on X, without Qt's warnings about the platform it skipped.
TEST(Wayland, ImpliedButUnreachableFallsBackToXQuietly)
{
    Connection display;
    std::string runtime = (std::filesystem::temp_directory_path() / "ostrel-no-compositor.XXXXXX").string();
    ASSERT_TRUE(mkdtemp(runtime.data()));
    const std::string errorFile = runtime + "/game.stderr";
    {
        GameOnDisplay game(display, {.environment = {{"XDG_SESSION_TYPE", "wayland"},
                                                     {"XDG_RUNTIME_DIR", runtime},
                                                     {"WAYLAND_DISPLAY", "wayland-0"},
                                                     {"QT_QPA_PLATFORM", ""}},
                                     .errorFile = errorFile});
        EXPECT_EQ(game.close().describe(), "exit code 0");
    }
    EXPECT_EQ(readFile(errorFile), "");
    std::filesystem::remove_all(runtime);
}

// Under Xwayland the game is an X client, and weston's window manager for
// it frames splash windows unless the Motif hints ask for no frame.
TEST(Wayland, BannerOnXAsksForNoFrame)
{
    Connection display;
    Process game = launchGame({.environment = {{"QT_QPA_PLATFORM", "xcb"}}});
    const auto banner = findWindow(display, {.title = "Ostrel 2", .pid = game.pid()}, kWindowTimeout);
    ASSERT_TRUE(banner) << "no banner on X";
    const AtomId hints = display.atom("_MOTIF_WM_HINTS");
    const auto value = readLongProperty(display, banner->client, hints, hints);
    ASSERT_TRUE(value && value->size() >= 3) << "the banner gives no Motif hints";
    EXPECT_TRUE((*value)[0] & 2) << "the hints do not speak of decorations";
    EXPECT_EQ((*value)[2], 0u) << "the hints ask for decorations";
}

} // namespace
} // namespace ostrel::e2e
