#pragma once

#include "tests/e2e/driver/XTypes.h"

#include <map>
#include <string>

namespace ostrel::xdriver {

// One connection to the X server named by $DISPLAY (or `name`), with XTest
// checked up front: every later call can rely on both.
//
// X errors about windows that vanished between two requests are normal while
// driving a live program, so the connection never aborts on them; code that
// cares asks `trapErrors()`/`errorsSinceTrap()` around its requests.
class Connection {
public:
    explicit Connection(const char* name = nullptr);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // For calls the driver does not wrap; include <X11/Xlib.h> to use it.
    XlibDisplay* raw() const { return display_; }
    WindowId root() const { return root_; }
    int screenWidth() const;
    int screenHeight() const;
    std::string name() const;

    // Interned atom, cached per connection.
    AtomId atom(const std::string& name) const;

    // Round trip: every request sent so far has been handled by the server.
    void sync() const;

    // Starts counting X errors from now; errorsSinceTrap() syncs first, so it
    // covers every request made in between.
    void trapErrors() const;
    int errorsSinceTrap() const;

private:
    XlibDisplay* display_ = nullptr;
    WindowId root_ = 0;
    mutable std::map<std::string, AtomId> atoms_;
};

} // namespace ostrel::xdriver
