/*
 * Takes snapshots of the top-level client windows on an X display and answers questions about
 * single ones. A snapshot comes from walking the window tree down from the root, then adding
 * clients that the window manager lists but the walk did not meet. The visible filter, the title
 * search and the failure report are built on that snapshot, so none of them sees a change made
 * after it. Windows may vanish between two requests, so the listing and the existence and
 * viewability checks set the connection's error trap before they query.
 */
#include "tests/e2e/driver/Windows.h"

#include "tests/e2e/driver/Geometry.h"
#include "tests/e2e/driver/Properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <sstream>

namespace ostrel::xdriver {

namespace {

// A Latin-1 byte equals its Unicode code point, so no table is needed: 0x00 to 0x7F stay one byte,
// the rest become two. For example 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
std::string latin1ToUtf8(const std::string& latin1)
{
    std::string utf8;
    utf8.reserve(latin1.size());
    // Unsigned matters here: as a signed char, 0xE9 would be negative and pass the ASCII test
    // below.
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// Direct children in stacking order, bottom first, as XQueryTree reports them. A failed query
// gives an empty list, so callers treat a vanished window as one without children.
std::vector<WindowId> childrenOf(const Connection& display, WindowId window)
{
    WindowId root = 0, parent = 0;
    WindowId* children = nullptr;
    unsigned int count = 0;
    std::vector<WindowId> result;
    if (XQueryTree(display.raw(), window, &root, &parent, &children, &count) && children)
        result.assign(children, children + count);
    if (children)
        XFree(children);
    return result;
}

bool hasWmState(const Connection& display, WindowId window)
{
    const Atom wmState = display.atom("WM_STATE");
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Asks for zero bytes of the property, since its presence is the answer and its value is not
    // used. A missing property still returns Success, with type None, so both must be tested.
    const bool found = XGetWindowProperty(display.raw(), window, wmState, 0, 0, False, AnyPropertyType,
                                          &type, &format, &count, &after, &data) == Success
        && type != None;
    // Xlib allocates a buffer for an existing property even when no data was asked for.
    if (data)
        XFree(data);
    return found;
}

bool hasName(const Connection& display, WindowId window)
{
    return !windowTitle(display, window).empty();
}

// The client inside a frame, as ICCCM defines it: the first descendant with
// WM_STATE.
WindowId findClientBelow(const Connection& display, WindowId window, int depth)
{
    // The window itself is tested before its children, so a client that was never reparented is
    // found at once and the search does not go on into its own subwindows.
    if (hasWmState(display, window))
        return window;
    if (depth == 0)
        return 0;
    for (WindowId child : childrenOf(display, window)) {
        if (WindowId client = findClientBelow(display, child, depth - 1))
            return client;
    }
    return 0;
}

// A failed attributes query leaves viewable and overrideRedirect false, so a window that vanishes
// midway is reported as not viewable.
WindowInfo describe(const Connection& display, WindowId client)
{
    WindowInfo info;
    info.client = client;
    info.title = windowTitle(display, client);
    info.pid = windowPid(display, client);
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display.raw(), client, &attributes)) {
        info.viewable = attributes.map_state == IsViewable;
        info.overrideRedirect = attributes.override_redirect;
    }
    // Looked up after the map state: the manager reparents a new window
    // before it maps it, so a window seen viewable is already in its frame,
    // though the walk that found it may have seen it before the frame.
    const WindowId frame = topLevelAncestor(display, client);
    info.frame = frame ? frame : client;
    // The struct is reused for the frame, but viewable keeps the client's value; the
    // override-redirect flag holds if either window has it.
    if (info.frame != client && XGetWindowAttributes(display.raw(), info.frame, &attributes))
        info.overrideRedirect = info.overrideRedirect || attributes.override_redirect;
    return info;
}

} // namespace

std::string windowTitle(const Connection& display, WindowId window)
{
    if (auto name = readBytesProperty(display, window, display.atom("_NET_WM_NAME"), display.atom("UTF8_STRING")))
        return *name;
    Atom type = None;
    // Accepts any type and records which one it was, because the type decides below whether the
    // bytes need converting.
    auto name = readBytesProperty(display, window, XA_WM_NAME, AnyPropertyType, &type);
    if (!name)
        return {};
    // STRING is Latin-1 by definition; UTF8_STRING needs nothing; anything
    // else (COMPOUND_TEXT) is passed through, which is right for ASCII.
    return type == XA_STRING ? latin1ToUtf8(*name) : *name;
}

pid_t windowPid(const Connection& display, WindowId window)
{
    auto pid = readLongProperty(display, window, display.atom("_NET_WM_PID"), XA_CARDINAL);
    // An existing but empty property is also reported as 0, which guards the access to the first
    // element.
    return pid && !pid->empty() ? static_cast<pid_t>((*pid)[0]) : 0;
}

bool windowExists(const Connection& display, WindowId window)
{
    // Must come before the request: asking about a destroyed window raises BadWindow, and Xlib's
    // default handler would end the test program.
    display.trapErrors();
    XWindowAttributes attributes{};
    const Status ok = XGetWindowAttributes(display.raw(), window, &attributes);
    return ok && display.errorsSinceTrap() == 0;
}

bool isViewable(const Connection& display, WindowId window)
{
    display.trapErrors();
    XWindowAttributes attributes{};
    const Status ok = XGetWindowAttributes(display.raw(), window, &attributes);
    // The map state is read last, once the query is known to have succeeded. A mapped window under
    // an unmapped ancestor is IsUnviewable and gives false.
    return ok && display.errorsSinceTrap() == 0 && attributes.map_state == IsViewable;
}

std::vector<WindowInfo> listTopLevelWindows(const Connection& display)
{
    // Windows come and go while we walk; errors about vanished ones are
    // expected and simply drop that window.
    display.trapErrors();
    std::vector<WindowInfo> windows;
    for (WindowId top : childrenOf(display, display.root())) {
        // Depth 3 covers the top-level window and three levels below it.
        WindowId client = findClientBelow(display, top, 3);
        // Unmanaged windows (no window manager, or override-redirect) carry
        // no WM_STATE; a top-level one with a title still counts.
        if (!client && hasName(display, top))
            client = top;
        if (client)
            windows.push_back(describe(display, client));
    }
    if (auto managed = readLongProperty(display, display.root(), display.atom("_NET_CLIENT_LIST"), XA_WINDOW)) {
        for (unsigned long id : *managed) {
            const auto client = static_cast<WindowId>(id);
            // The walk has usually met the managed clients already; comparing ids keeps a window
            // from being listed twice.
            const bool known = std::any_of(windows.begin(), windows.end(),
                                           [client](const WindowInfo& w) { return w.client == client; });
            // The manager's list can still name a window that has just been destroyed.
            if (!known && windowExists(display, client))
                windows.push_back(describe(display, client));
        }
    }
    // The count is dropped on purpose: a window lost during the walk is no failure of the listing.
    display.errorsSinceTrap();
    return windows;
}

std::vector<WindowInfo> listVisibleWindows(const Connection& display)
{
    auto windows = listTopLevelWindows(display);
    std::erase_if(windows, [](const WindowInfo& w) { return !w.viewable || w.overrideRedirect; });
    return windows;
}

std::optional<WindowInfo> findWindow(const Connection& display, const WindowQuery& query, Clock::duration timeout)
{
    std::optional<WindowInfo> found;
    waitUntil(
        [&] {
            const auto windows = listTopLevelWindows(display);
            // The list runs bottom to top, so reading it backwards meets upper windows first. With
            // a pid in the query, a window that announced none (pid 0) does not match.
            for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
                if (it->title == query.title && (query.pid == 0 || it->pid == query.pid)
                    && (!query.mustBeViewable || it->viewable)) {
                    found = *it;
                    return true;
                }
            }
            return false;
        },
        timeout, 20ms);
    return found;
}

bool waitViewable(const Connection& display, WindowId window, Clock::duration timeout)
{
    // A window destroyed meanwhile reads as not viewable, so the wait then runs to its timeout.
    return waitUntil([&] { return isViewable(display, window); }, timeout, 5ms);
}

bool waitNotViewable(const Connection& display, WindowId window, Clock::duration timeout)
{
    return waitUntil([&] { return !isViewable(display, window); }, timeout, 5ms);
}

bool waitGone(const Connection& display, WindowId window, Clock::duration timeout)
{
    // Unmapping is not enough here: a hidden window still exists and keeps the wait going.
    return waitUntil([&] { return !windowExists(display, window); }, timeout, 5ms);
}

std::string describeWindows(const Connection& display)
{
    std::ostringstream out;
    for (const WindowInfo& w : listTopLevelWindows(display)) {
        // std::hex sticks to the stream, so std::dec must follow the id or the pid would print in
        // hex too.
        out << "0x" << std::hex << w.client << std::dec << " \"" << w.title << "\" pid " << w.pid
            << (w.viewable ? " viewable" : " not viewable") << (w.overrideRedirect ? " override-redirect" : "")
            << '\n';
    }
    return out.str();
}

} // namespace ostrel::xdriver
