#pragma once

#include "tests/e2e/driver/Connection.h"
#include "tests/e2e/driver/Wait.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace ostrel::xdriver {

// A top-level client window: the window a program created, not the frame a
// window manager wrapped around it.
struct WindowInfo {
    WindowId client = 0;
    WindowId frame = 0;       // its top-level ancestor; the client itself when not reparented
    std::string title;        // UTF-8
    pid_t pid = 0;            // from _NET_WM_PID; 0 when the program did not say
    bool viewable = false;    // mapped, with all its ancestors mapped
    bool overrideRedirect = false; // popups and tooltips that bypass the window manager
};

// The title as the user sees it: _NET_WM_NAME (UTF-8), else WM_NAME
// converted to UTF-8. Empty when the window has none or is gone.
std::string windowTitle(const Connection& display, WindowId window);

// The owning process as the program announced it (_NET_WM_PID), or 0.
pid_t windowPid(const Connection& display, WindowId window);

bool windowExists(const Connection& display, WindowId window);
bool isViewable(const Connection& display, WindowId window);

// Every top-level client window, mapped or not, bottom of the stack first.
// Found by walking the window tree (so it also works without a window
// manager) and completed with the manager's _NET_CLIENT_LIST.
std::vector<WindowInfo> listTopLevelWindows(const Connection& display);

// Only the viewable ones, override-redirect popups left out: what a user
// would count as the program's open windows.
std::vector<WindowInfo> listVisibleWindows(const Connection& display);

struct WindowQuery {
    std::string title;          // exact, UTF-8
    pid_t pid = 0;              // 0: any process
    bool mustBeViewable = true; // false also finds windows not (yet) mapped
};

// Polls until a window matches; the topmost match wins.
std::optional<WindowInfo> findWindow(const Connection& display, const WindowQuery& query,
                                     Clock::duration timeout = 0ms);

bool waitViewable(const Connection& display, WindowId window, Clock::duration timeout);
// True once the window is unmapped or destroyed.
bool waitNotViewable(const Connection& display, WindowId window, Clock::duration timeout);
bool waitGone(const Connection& display, WindowId window, Clock::duration timeout);

// One line a top-level window (id, title, pid, state), for failure messages.
std::string describeWindows(const Connection& display);

} // namespace ostrel::xdriver
