/*
 * Turns pointer and keyboard actions into XTest events. Window-relative clicks are first converted
 * to root coordinates through contentRect(), and keysyms are resolved to keycodes through the
 * server's keyboard map. The public functions queue their fake events in order and then sync, so a
 * caller can rely on the server having handled them.
 */
#include "tests/e2e/driver/Input.h"

#include "tests/e2e/driver/Error.h"
#include "tests/e2e/driver/Geometry.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <string>
#include <vector>

namespace ostrel::xdriver {

namespace {

struct KeyStroke {
    KeyCode code = 0;
    bool needsShift = false;
};

// Finds the key that produces a keysym and whether Shift is needed. If a key's map holds 'a' in
// column 0 and 'A' in column 1, asking for 'A' gives that key with needsShift set, while 'a' gives
// it without.
KeyStroke lookUp(const Connection& display, KeySym keysym)
{
    const KeyCode code = XKeysymToKeycode(display.raw(), keysym);
    if (code == 0) {
        const char* name = XKeysymToString(keysym);
        throw DriverError(std::string("no key on this keyboard gives keysym ") + (name ? name : std::to_string(keysym)));
    }
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display.raw(), code, 1, &perCode);
    // Column 0 is the unshifted symbol; when the wanted one is only in
    // column 1 the key must be pressed with Shift.
    const bool shifted = map && perCode > 1 && map[0] != keysym && map[1] == keysym;
    if (map)
        XFree(map);
    return {code, shifted};
}

void fakeKey(const Connection& display, KeyCode code, bool down)
{
    XTestFakeKeyEvent(display.raw(), code, down ? True : False, CurrentTime);
}

} // namespace

void movePointer(const Connection& display, int rootX, int rootY)
{
    // Screen -1 means the screen the pointer is already on.
    XTestFakeMotionEvent(display.raw(), -1, rootX, rootY, CurrentTime);
    display.sync();
}

void pressButton(const Connection& display, MouseButton button)
{
    XTestFakeButtonEvent(display.raw(), static_cast<unsigned>(button), True, CurrentTime);
    display.sync();
}

void releaseButton(const Connection& display, MouseButton button)
{
    XTestFakeButtonEvent(display.raw(), static_cast<unsigned>(button), False, CurrentTime);
    display.sync();
}

void clickAt(const Connection& display, int rootX, int rootY, MouseButton button)
{
    // The three requests are handled in the order sent, so the pointer is in place before the
    // button goes down, and one sync at the end covers them all.
    XTestFakeMotionEvent(display.raw(), -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display.raw(), static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(display.raw(), static_cast<unsigned>(button), False, CurrentTime);
    display.sync();
}

void clickInWindow(const Connection& display, WindowId window, int x, int y, MouseButton button)
{
    const auto area = contentRect(display, window);
    if (!area)
        throw DriverError("cannot click: the window is gone");
    // With content at (300, 200), a click at (10, 5) lands on root position (310, 205).
    clickAt(display, area->x + x, area->y + y, button);
}

bool waitPointerFree(const Connection& display, Clock::duration timeout)
{
    return waitUntil(
        [&] {
            const int status = XGrabPointer(display.raw(), display.root(), False, 0, GrabModeAsync, GrabModeAsync,
                                            None, None, CurrentTime);
            if (status != GrabSuccess)
                return false;
            // The probe must let go of its own grab, or it would keep the pointer from other
            // clients; the sync makes sure the release is handled before returning.
            XUngrabPointer(display.raw(), CurrentTime);
            display.sync();
            return true;
        },
        timeout, 20ms);
}

void pressKey(const Connection& display, KeySym keysym, Modifiers modifiers)
{
    // Every lookup is done before the first fake event, so a DriverError leaves no key held down.
    const KeyStroke stroke = lookUp(display, keysym);
    std::vector<KeyCode> held;
    if (modifiers & Control)
        held.push_back(lookUp(display, XK_Control_L).code);
    if (modifiers & Alt)
        held.push_back(lookUp(display, XK_Alt_L).code);
    // Shift is added once, whether the caller asked for it, the keysym needs it, or both.
    if ((modifiers & Shift) || stroke.needsShift)
        held.push_back(lookUp(display, XK_Shift_L).code);

    for (KeyCode code : held)
        fakeKey(display, code, true);
    fakeKey(display, stroke.code, true);
    fakeKey(display, stroke.code, false);
    // Modifiers are released in reverse order, after the main key, so they are in effect for its
    // whole stroke.
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        fakeKey(display, *it, false);
    display.sync();
}

} // namespace ostrel::xdriver
