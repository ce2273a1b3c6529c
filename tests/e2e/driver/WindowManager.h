#pragma once

#include "tests/e2e/driver/Connection.h"
#include "tests/e2e/driver/Wait.h"

#include <string>

namespace ostrel::xdriver {

// An EWMH window manager is running when _NET_SUPPORTING_WM_CHECK names a
// live window that names itself back, and WM_S0 has an owner.
bool windowManagerRunning(const Connection& display);
// Waits for that, then until the manager really manages a window it is
// shown: openbox announces itself before it can.
bool waitForWindowManager(const Connection& display, Clock::duration timeout);
// _NET_WM_NAME of the manager's check window; empty without one.
std::string windowManagerName(const Connection& display);

// True once the window manager has handled every event it had before the
// call (a frame-extents request for a window of the driver's own, answered
// in order); at once when none runs. False after `timeout`.
bool windowManagerRoundTrip(const Connection& display, Clock::duration timeout);

// Asks to close the window the way a user's click on its close box does:
// through the window manager (_NET_CLOSE_WINDOW) when one runs, otherwise
// straight to the program (WM_DELETE_WINDOW). Returns at once; wait for the
// window or the process to go.
void requestClose(const Connection& display, WindowId window);
// WM_DELETE_WINDOW straight to the program, bypassing any manager.
void sendDeleteWindow(const Connection& display, WindowId window);

// Raises and focuses the window (so key presses go to it); through the
// manager when one runs.
void activateWindow(const Connection& display, WindowId window);
// The window with the keyboard focus, as the manager reports it
// (_NET_ACTIVE_WINDOW), else as the server does.
WindowId activeWindow(const Connection& display);

} // namespace ostrel::xdriver
