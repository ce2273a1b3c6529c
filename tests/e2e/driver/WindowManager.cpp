/*
 * Detects a window manager and steers windows through it, falling back to direct X requests when
 * none runs. Requests to the manager are client messages sent to the root window, and its answers
 * and state are read back from properties. windowManagerRunning() is asked afresh wherever a path
 * is chosen, so a manager may come or go between calls. The functions that wait for the manager
 * use a 1x1 probe window of their own and destroy it when done.
 */
#include "tests/e2e/driver/WindowManager.h"

#include "tests/e2e/driver/Geometry.h"
#include "tests/e2e/driver/Properties.h"
#include "tests/e2e/driver/Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace ostrel::xdriver {

namespace {

// Gives 0 when the property is missing or empty, so callers can treat 0 as no window.
WindowId supportingWindow(const Connection& display, WindowId on)
{
    auto check = readLongProperty(display, on, display.atom("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW);
    return check && !check->empty() ? static_cast<WindowId>((*check)[0]) : 0;
}

void sendToRoot(const Connection& display, WindowId window, Atom type, long l0, long l1, long l2)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    // A window manager selects substructure redirection on the root, so this mask delivers the
    // event to it; the window field says which window is meant.
    XSendEvent(display.raw(), display.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    display.sync();
}

// Source indication 2: the request comes from a pager or similar tool acting
// for the user, which managers honour without focus-stealing checks.
constexpr long kFromPager = 2;

} // namespace

bool windowManagerRunning(const Connection& display)
{
    display.trapErrors();
    const WindowId check = supportingWindow(display, display.root());
    // The root's property can outlive the manager that set it. Reading from a destroyed window
    // then raises an X error, and a reused id would not name itself, so either way the result is
    // false.
    const bool checkValid = check != 0 && supportingWindow(display, check) == check;
    const bool ownsSelection = XGetSelectionOwner(display.raw(), display.atom("WM_S0")) != None;
    return display.errorsSinceTrap() == 0 && checkValid && ownsSelection;
}

bool waitForWindowManager(const Connection& display, Clock::duration timeout)
{
    // One deadline covers both phases: if detection takes 2 s of a 5 s timeout, 3 s remain for the
    // probe.
    const auto deadline = Clock::now() + timeout;
    if (!waitUntil([&] { return windowManagerRunning(display); }, timeout, 10ms))
        return false;

    // The check window appears early in the manager's start-up, and a map
    // request made before it has finished starting can be dropped, leaving
    // that window unmapped for good (seen with openbox). So map a window of
    // our own, again if need be, until it is really managed - reparented and
    // viewable - before calling the manager ready.
    Display* raw = display.raw();
    XSetWindowAttributes attributes{};
    const Window probe = XCreateWindow(raw, display.root(), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, 0, &attributes);
    bool managed = false;
    while (!managed && Clock::now() < deadline) {
        XMapWindow(raw, probe);
        display.sync();
        const auto slice = std::min<Clock::duration>(250ms, deadline - Clock::now());
        // Once inside a frame, the probe is no longer its own top-level ancestor.
        managed = waitUntil(
            [&] { return topLevelAncestor(display, probe) != probe && isViewable(display, probe); }, slice, 5ms);
        if (!managed) {
            // Mapping a window that is already mapped does nothing, so it is unmapped first to
            // make the next XMapWindow a fresh request.
            XUnmapWindow(raw, probe);
            display.sync();
        }
    }
    XDestroyWindow(raw, probe);
    display.sync();
    return managed;
}

std::string windowManagerName(const Connection& display)
{
    if (!windowManagerRunning(display))
        return {};
    const WindowId check = supportingWindow(display, display.root());
    auto name = readBytesProperty(display, check, display.atom("_NET_WM_NAME"), display.atom("UTF8_STRING"));
    return name ? *name : std::string{};
}

bool windowManagerRoundTrip(const Connection& display, Clock::duration timeout)
{
    if (!windowManagerRunning(display))
        return true;
    Display* raw = display.raw();
    XSetWindowAttributes attributes{};
    const Window probe = XCreateWindow(raw, display.root(), 0, 0, 1, 1, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, 0, &attributes);
    const Atom extents = display.atom("_NET_FRAME_EXTENTS");
    sendToRoot(display, probe, display.atom("_NET_REQUEST_FRAME_EXTENTS"), 0, 0, 0);
    // The new probe starts without this property, so its mere presence is the answer and its
    // values are ignored. The probe is never mapped, so nothing appears on the screen.
    const bool answered =
        waitUntil([&] { return readLongProperty(display, probe, extents, XA_CARDINAL).has_value(); }, timeout, 5ms);
    XDestroyWindow(raw, probe);
    display.sync();
    return answered;
}

void sendDeleteWindow(const Connection& display, WindowId window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = display.atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(display.atom("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers to the client that created the window, whatever
    // events it selected.
    XSendEvent(display.raw(), window, False, NoEventMask, &event);
    display.sync();
}

void requestClose(const Connection& display, WindowId window)
{
    // The two messages order their data differently: _NET_CLOSE_WINDOW takes the time and then the
    // source, _NET_ACTIVE_WINDOW the source and then the time.
    if (windowManagerRunning(display))
        sendToRoot(display, window, display.atom("_NET_CLOSE_WINDOW"), CurrentTime, kFromPager, 0);
    else
        sendDeleteWindow(display, window);
}

void activateWindow(const Connection& display, WindowId window)
{
    if (windowManagerRunning(display)) {
        sendToRoot(display, window, display.atom("_NET_ACTIVE_WINDOW"), kFromPager, CurrentTime, 0);
        return;
    }
    // Focusing a window that is gone or not viewable is an X error. The count is discarded below,
    // so the caller is not told; activeWindow() shows where the focus went.
    display.trapErrors();
    XRaiseWindow(display.raw(), window);
    XSetInputFocus(display.raw(), window, RevertToPointerRoot, CurrentTime);
    display.errorsSinceTrap();
}

WindowId activeWindow(const Connection& display)
{
    if (windowManagerRunning(display)) {
        auto active = readLongProperty(display, display.root(), display.atom("_NET_ACTIVE_WINDOW"), XA_WINDOW);
        return active && !active->empty() ? static_cast<WindowId>((*active)[0]) : 0;
    }
    WindowId focus = 0;
    int revert = 0;
    // Besides a window, the server can report None (0) or PointerRoot (1), and both are returned
    // as they are.
    XGetInputFocus(display.raw(), &focus, &revert);
    return focus;
}

} // namespace ostrel::xdriver
