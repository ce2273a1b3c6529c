#pragma once

#include "tests/e2e/driver/XDriver.h"

#include <X11/keysym.h>

#include <optional>
#include <string>
#include <vector>

namespace ostrel::e2e {

using xdriver::Clock;
using xdriver::Connection;
using xdriver::Process;
using xdriver::Rect;
using xdriver::WindowInfo;

// The keys of the tiles 1..6 in their board layout: top row Q W E, bottom row A S D.
inline constexpr xdriver::KeySymbol kTileKeys[] = {XK_q, XK_w, XK_e, XK_a, XK_s, XK_d};

// The game's main window as a player finds it on screen.
class MainWindowOnScreen {
public:
    static constexpr int kClientWidth = 602;
    static constexpr int kClientHeight = 448;
    static constexpr int kTileSize = 200;

    MainWindowOnScreen(const Connection& display, WindowInfo window) : display_(&display), window_(window) {}

    const WindowInfo& window() const { return window_; }

    // The program draws its own frame: 4 px at the sides and bottom, the title
    // bar and the menu bar on top, so the client area sits at the bottom of
    // the window's content. Read afresh each time, since the window may move.
    Rect clientArea() const;
    // The six tiles, 1..6, in two rows of three, in root coordinates.
    Rect tileArea(int tile) const;
    // The menu bar titles, between the title bar and the client area.
    Rect menuBarArea() const;

private:
    const Connection* display_;
    WindowInfo window_;
};

// Titles of the program's modal windows.
const std::vector<std::string>& modalTitles();

// Polls for the main window, failing early when the program ends first.
// Nothing when it did not appear in time (the reason goes to `why`).
std::optional<WindowInfo> waitForMainWindow(const Connection& display, Process& game, Clock::duration timeout,
                                            std::string& why);

// The visible top-level windows of `pid` whose titles are modal ones.
std::vector<WindowInfo> visibleModals(const Connection& display, pid_t pid);
// The same, picked from a list of listTopLevelWindows().
std::vector<WindowInfo> visibleModals(const std::vector<WindowInfo>& windows, pid_t pid);

// Waits until the window holds the keyboard focus, asking the window manager
// for it once if the window did not get it on its own.
bool waitFocused(const Connection& display, const WindowInfo& window, Clock::duration timeout);

} // namespace ostrel::e2e
