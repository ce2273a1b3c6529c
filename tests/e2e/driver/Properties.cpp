/*
 * Fetches X window properties and copies them into standard containers. Both readers go through
 * readRaw(), which keeps Xlib's buffer in a RawProperty, and then accept only the format they can
 * interpret. A missing property gives nullopt, but one with no elements can give an empty
 * container, so callers must check for both.
 */
#include "tests/e2e/driver/Properties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace ostrel::xdriver {

namespace {

struct RawProperty {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned char* data = nullptr;
    // Frees Xlib's buffer on every return path of the readers, after the returned copy has been
    // made.
    ~RawProperty()
    {
        if (data)
            XFree(data);
    }
};

bool readRaw(const Connection& display, WindowId window, Atom property, Atom type, RawProperty& out)
{
    unsigned long bytesAfter = 0;
    // A very long length reads any real property in one request.
    const int status = XGetWindowProperty(display.raw(), window, property, 0, 1L << 24, False, type,
                                          &out.type, &out.format, &out.count, &bytesAfter, &out.data);
    // Success only means the request worked; a missing property shows as type None.
    return status == Success && out.type != None && out.data;
}

} // namespace

std::optional<std::string> readBytesProperty(const Connection& display, WindowId window, Atom property,
                                             Atom type, Atom* actualType)
{
    RawProperty raw;
    if (!readRaw(display, window, property, type, raw) || raw.format != 8)
        return std::nullopt;
    if (actualType)
        *actualType = raw.type;
    // The explicit count keeps zero bytes inside the value, as in lists of null-separated strings.
    return std::string(reinterpret_cast<const char*>(raw.data), raw.count);
}

std::optional<std::vector<unsigned long>> readLongProperty(const Connection& display, WindowId window,
                                                           Atom property, Atom type)
{
    RawProperty raw;
    if (!readRaw(display, window, property, type, raw) || raw.format != 32)
        return std::nullopt;
    // Format 32 comes back as an array of C longs, whatever their width.
    const auto* values = reinterpret_cast<const unsigned long*>(raw.data);
    return std::vector<unsigned long>(values, values + raw.count);
}

} // namespace ostrel::xdriver
