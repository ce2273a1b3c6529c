#pragma once

// The X types the driver's interface uses, without <X11/Xlib.h>: its macros
// (None, Bool, Status, KeyPress...) break GoogleTest, Qt and much else, so
// only the driver's own sources include it. The aliases are the same types
// Xlib uses, so values pass between the two freely.

struct _XDisplay;
struct _XImage;

namespace ostrel::xdriver {

using XlibDisplay = ::_XDisplay; // Xlib's Display
using WindowId = unsigned long;  // Window
using AtomId = unsigned long;    // AtomId
using KeySymbol = unsigned long; // KeySym: the XK_ constants of <X11/keysym.h>

} // namespace ostrel::xdriver
