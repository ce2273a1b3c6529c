/*
 * Turns pixels of the X root window into 8-bit RGB values. The constructor derives a shift and a
 * width for each colour channel from the default visual's masks, and decode() applies them to the
 * raw values of an XImage. Single pixels are fetched into one image held for the reader's
 * lifetime, while area() and pointsOf() each get a fresh image through read() and destroy it after
 * decoding. Coordinates are checked before a request is made, and a failed fetch throws
 * DriverError.
 */
#include "tests/e2e/driver/Pixels.h"

#include "tests/e2e/driver/Error.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <iomanip>

namespace ostrel::xdriver {

namespace {

// The mask 0xff00 gives shift 8 and 8 bits. The pair describes the mask only if its bits are
// contiguous. A zero mask gives 0 and 0, as countr_zero(0) would return the type's full width.
void maskLayout(unsigned long mask, int& shift, int& bits)
{
    shift = mask ? std::countr_zero(mask) : 0;
    bits = std::popcount(mask);
}

// Scales a channel of any width to 0..255.
std::uint8_t channel(unsigned long value, int shift, int bits)
{
    if (bits == 0)
        return 0;
    const unsigned long raw = (value >> shift) & ((1ul << bits) - 1);
    // Wide channels keep their top eight bits: a 10-bit 1023 becomes 1023 >> 2 = 255. Narrow ones
    // are stretched so that full scale still reaches 255: a 5-bit 16 becomes 16 * 255 / 31 = 131.
    if (bits >= 8)
        return static_cast<std::uint8_t>(raw >> (bits - 8));
    return static_cast<std::uint8_t>(raw * 255 / ((1ul << bits) - 1));
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& colour)
{
    const auto flags = out.flags();
    out << '#' << std::hex << std::setw(6) << std::setfill('0') << colour.hex();
    out.flags(flags);
    return out;
}

int colourDistance(Rgb a, Rgb b)
{
    // The channels are promoted to int before subtracting, so a difference can be negative without
    // wrapping. (10, 20, 30) and (13, 15, 30) are max(3, 5, 0) = 5 apart.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

ScreenReader::ScreenReader(const Connection& display)
    : display_(display)
{
    ::Display* raw = display.raw();
    const int screen = DefaultScreen(raw);
    Visual* visual = DefaultVisual(raw, screen);
    // Only these classes hold red, green and blue in separate bit fields of the pixel value; in
    // the others it is a single index or grey level, and the masks would not help.
    if (visual->c_class != TrueColor && visual->c_class != DirectColor)
        throw DriverError("screen reading needs a true-colour root visual");
    maskLayout(visual->red_mask, redShift_, redBits_);
    maskLayout(visual->green_mask, greenShift_, greenBits_);
    maskLayout(visual->blue_mask, blueShift_, blueBits_);
    // What this pixel shows does not matter: the fetch yields an image of the right depth and
    // layout for pixel() to overwrite.
    single_ = XGetImage(raw, display.root(), 0, 0, 1, 1, AllPlanes, ZPixmap);
    if (!single_)
        throw DriverError("cannot read the screen");
}

ScreenReader::~ScreenReader()
{
    XDestroyImage(single_);
}

Rgb ScreenReader::decode(_XImage* image, int x, int y) const
{
    const unsigned long value = XGetPixel(image, x, y);
    return {channel(value, redShift_, redBits_), channel(value, greenShift_, greenBits_),
            channel(value, blueShift_, blueBits_)};
}

Rgb ScreenReader::pixel(int rootX, int rootY)
{
    if (rootX < 0 || rootY < 0 || rootX >= display_.screenWidth() || rootY >= display_.screenHeight())
        throw DriverError("pixel outside the screen");
    // Reuses one 1x1 image: no allocation on the polling path.
    if (!XGetSubImage(display_.raw(), display_.root(), rootX, rootY, 1, 1, AllPlanes, ZPixmap, single_, 0, 0))
        throw DriverError("cannot read the screen");
    return decode(single_, 0, 0);
}

_XImage* ScreenReader::read(const Rect& rootArea)
{
    const Rect screen{0, 0, display_.screenWidth(), display_.screenHeight()};
    // The far corner is the last pixel inside the area, hence the minus one: x 1900 with width 20
    // ends at 1919.
    if (rootArea.width <= 0 || rootArea.height <= 0 || !screen.contains(rootArea.x, rootArea.y)
        || !screen.contains(rootArea.x + rootArea.width - 1, rootArea.y + rootArea.height - 1))
        throw DriverError("area outside the screen");
    XImage* image = XGetImage(display_.raw(), display_.root(), rootArea.x, rootArea.y,
                              static_cast<unsigned>(rootArea.width), static_cast<unsigned>(rootArea.height),
                              AllPlanes, ZPixmap);
    if (!image)
        throw DriverError("cannot read the screen");
    return image;
}

std::vector<Rgb> ScreenReader::pointsOf(const Rect& rootArea, const std::vector<std::pair<int, int>>& points)
{
    // Checked before read(), so a bad point throws while there is no image to destroy, and
    // decode() gets no coordinates beyond the image.
    for (const auto& [x, y] : points) {
        if (x < 0 || y < 0 || x >= rootArea.width || y >= rootArea.height)
            throw DriverError("point outside the area read");
    }
    XImage* image = read(rootArea);
    std::vector<Rgb> result;
    result.reserve(points.size());
    for (const auto& [x, y] : points)
        result.push_back(decode(image, x, y));
    XDestroyImage(image);
    return result;
}

Image ScreenReader::area(const Rect& rootArea)
{
    XImage* image = read(rootArea);
    Image result{rootArea.width, rootArea.height, {}};
    // Widening the first factor makes the product a size_t, so a large area does not overflow int.
    result.pixels.reserve(static_cast<std::size_t>(rootArea.width) * rootArea.height);
    for (int y = 0; y < rootArea.height; ++y)
        for (int x = 0; x < rootArea.width; ++x)
            result.pixels.push_back(decode(image, x, y));
    XDestroyImage(image);
    return result;
}

} // namespace ostrel::xdriver
