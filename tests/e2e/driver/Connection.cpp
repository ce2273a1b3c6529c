#include "tests/e2e/driver/Connection.h"

#include "tests/e2e/driver/Error.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <cstdlib>

namespace ostrel::xdriver {

namespace {

// Xlib's error handler is process wide; the count is shared by all
// connections, which is fine for a harness that uses one at a time.
std::atomic<int> g_errorCount{0};

int countError(::Display*, XErrorEvent*)
{
    ++g_errorCount;
    return 0;
}

} // namespace

Connection::Connection(const char* name)
{
    const char* shown = name ? name : std::getenv("DISPLAY");
    display_ = XOpenDisplay(name);
    if (!display_)
        throw DriverError(std::string("cannot open X display ") + (shown ? shown : "(DISPLAY unset)"));
    XSetErrorHandler(countError);
    root_ = DefaultRootWindow(display_);

    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display_);
        throw DriverError("the X server has no XTest extension");
    }
    // Input faked while another client grabs the server must still arrive.
    XTestGrabControl(display_, True);
}

Connection::~Connection()
{
    XCloseDisplay(display_);
}

int Connection::screenWidth() const
{
    return DisplayWidth(display_, DefaultScreen(display_));
}

int Connection::screenHeight() const
{
    return DisplayHeight(display_, DefaultScreen(display_));
}

std::string Connection::name() const
{
    return DisplayString(display_);
}

Atom Connection::atom(const std::string& name) const
{
    auto it = atoms_.find(name);
    if (it == atoms_.end())
        it = atoms_.emplace(name, XInternAtom(display_, name.c_str(), False)).first;
    return it->second;
}

void Connection::sync() const
{
    XSync(display_, False);
}

void Connection::trapErrors() const
{
    XSync(display_, False);
    g_errorCount = 0;
}

int Connection::errorsSinceTrap() const
{
    XSync(display_, False);
    return g_errorCount;
}

} // namespace ostrel::xdriver
