#pragma once

#include "tests/e2e/driver/XDriver.h"

#include <X11/keysym.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ostrel::e2e {

using xdriver::Clock;
using xdriver::Connection;
using xdriver::ExitStatus;
using xdriver::Process;
using xdriver::Rect;
using xdriver::WindowInfo;
using namespace std::chrono_literals;

// The keys of the tiles 1..6 in their board layout: top row Q W E, bottom row A S D.
inline constexpr xdriver::KeySymbol kTileKeys[] = {XK_q, XK_w, XK_e, XK_a, XK_s, XK_d};

// The titles of the game's dialogs, each modal to its main window.
inline constexpr const char* kNewGameTitle = "Новая игра";
inline constexpr const char* kResultTitle = "Результат игры";
inline constexpr const char* kAboutTitle = "О программе";
inline constexpr const char* kHelpTitle = "Справка";

// Where the parts of the game's main window are on screen, in root
// coordinates, read afresh each time since the window may move. The game
// draws its own frame, so they follow from its content rectangle and the
// sizes in the game's headers.
class MainWindowOnScreen {
public:
    MainWindowOnScreen(const Connection& display, xdriver::WindowId client) : display_(&display), client_(client) {}
    // For a window of a display that is itself shown at `origin` of the
    // screen read (Xwayland's, in weston's output window).
    MainWindowOnScreen(const Connection& display, xdriver::WindowId client, std::pair<int, int> origin)
        : display_(&display), client_(client), origin_(origin)
    {
    }

    Rect clientArea() const;
    // The six tiles, 1..6, in two rows of three.
    Rect tileArea(int tile) const;
    // The menu bar, between the title bar and the client area.
    Rect menuBarArea() const;

private:
    Rect content() const;

    const Connection* display_;
    xdriver::WindowId client_;
    std::pair<int, int> origin_{0, 0};
};

struct GameOptions {
    Process::Environment environment = {}; // added to the test's own
    // The program and its arguments; the game under test when empty.
    std::vector<std::string> argv = {};
    std::string errorFile = {}; // where its standard error goes; the test's own when empty
};

// Starts the game without waiting for anything: for a test that finds its
// windows some other way (on a Wayland compositor, say).
Process launchGame(const GameOptions& options = {});

// The game on the test's X display as a player meets it: started, its main
// window mapped and holding the keyboard focus, and at the end closed the
// way a user closes it. Every wait is for an event and fails only after a
// timeout far beyond what a loaded machine needs (the sanitizer build's game
// starts slowly and checks for leaks at exit); each throws DriverError with
// what it saw, which GoogleTest reports as the test's failure.
class GameOnDisplay {
public:
    GameOnDisplay(const Connection& display, const GameOptions& options = {});

    Process& process() { return process_; }
    const WindowInfo& mainWindow() const { return main_; }
    MainWindowOnScreen onScreen() const { return {*display_, main_.client}; }

    // The game's dialog with that title once it is mapped and focused.
    WindowInfo waitForDialog(const std::string& title);
    // The game's dialogs that are visible now, listed from `windows` (all
    // top-level windows when not given).
    std::vector<WindowInfo> visibleDialogs() const;
    std::vector<WindowInfo> visibleDialogs(const std::vector<WindowInfo>& windows) const;
    // Whether `window` holds the keyboard focus within `timeout`; asks the
    // window manager for it once if it does not get it on its own.
    bool waitFocused(const WindowInfo& window, Clock::duration timeout = kTimeout);

    // Returns once the window manager and the game have handled every event
    // sent so far, and the manager has shown every window the game opened in
    // answer. Input reaches the game through the manager (it focuses on a
    // press) and the game's windows reach the screen through it, so the round
    // trips go manager, game, manager; the game's is through its painting of
    // `probe`, which must lie on its windows (the main window's bottom left
    // corner, which nothing of its own covers, when not given).
    void settle(std::optional<Rect> probe = std::nullopt);

    // Closes every dialog that is open, then the main window, through the
    // window manager, and returns how the program ended.
    ExitStatus close();

    static constexpr Clock::duration kTimeout = 30s;

private:
    const Connection* display_;
    Process process_;
    WindowInfo main_;
};

} // namespace ostrel::e2e
