#pragma once

#include "tests/e2e/driver/Connection.h"
#include "tests/e2e/driver/Geometry.h"

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

namespace ostrel::xdriver {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    static constexpr Rgb fromHex(std::uint32_t rgb)
    {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }
    constexpr std::uint32_t hex() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& colour);

// Largest difference of the three channels; for "close enough" checks on
// anti-aliased or scaled artwork.
int colourDistance(Rgb a, Rgb b);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels; // row by row

    Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reads what is on the screen, from the root window, so it sees exactly what
// a user would: frames, overlapping windows and all.
//
// pixel() costs one round trip into a buffer kept between calls, which is
// what makes polling every millisecond or faster affordable.
class ScreenReader {
public:
    explicit ScreenReader(const Connection& display);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Throws DriverError outside the screen.
    Rgb pixel(int rootX, int rootY);
    Image area(const Rect& rootArea);
    // The pixels at `points` (offsets from the area's corner, all inside
    // it), read in one request so they all show one moment, and decoded
    // alone: much cheaper than area() for a few points of a large area.
    std::vector<Rgb> pointsOf(const Rect& rootArea, const std::vector<std::pair<int, int>>& points);

private:
    // The area as one image; the caller destroys it.
    _XImage* read(const Rect& rootArea);
    Rgb decode(_XImage* image, int x, int y) const;

    const Connection& display_;
    _XImage* single_ = nullptr;
    int redShift_ = 0, greenShift_ = 0, blueShift_ = 0;
    int redBits_ = 0, greenBits_ = 0, blueBits_ = 0;
};

} // namespace ostrel::xdriver
