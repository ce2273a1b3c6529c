#pragma once

#include "tests/e2e/driver/Connection.h"
#include "tests/e2e/driver/Wait.h"

namespace ostrel::xdriver {

// Modifier keys held while a key is pressed; combine with |.
enum Modifiers : unsigned {
    NoModifiers = 0,
    Shift = 1u << 0,
    Control = 1u << 1,
    Alt = 1u << 2,
};

constexpr Modifiers operator|(Modifiers a, Modifiers b)
{
    return static_cast<Modifiers>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

enum class MouseButton : unsigned { Left = 1, Middle = 2, Right = 3 };

// All input goes through XTest, so the server treats it exactly like a real
// device: the window manager, focus and grabs all apply. Each call ends
// with a round trip, so the events have reached the server (not
// necessarily the program) when it returns.

void movePointer(const Connection& display, int rootX, int rootY);
void clickAt(const Connection& display, int rootX, int rootY, MouseButton button = MouseButton::Left);
// (x, y) relative to the window's content origin.
void clickInWindow(const Connection& display, WindowId window, int x, int y,
                   MouseButton button = MouseButton::Left);
void pressButton(const Connection& display, MouseButton button);
void releaseButton(const Connection& display, MouseButton button);

// True once no client holds the pointer grabbed, or false after `timeout`.
// Probed by grabbing it from this connection, which succeeds only when
// nobody else holds it, and letting go at once.
bool waitPointerFree(const Connection& display, Clock::duration timeout);

// Presses and releases one key, with the modifiers held around it. A keysym
// that needs Shift on this keyboard (uppercase letters, '!') gets it added.
// Throws DriverError for a keysym the keyboard map lacks.
void pressKey(const Connection& display, KeySymbol keysym, Modifiers modifiers = NoModifiers);

} // namespace ostrel::xdriver
