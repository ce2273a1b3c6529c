#include "tests/support/LitTile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace ostrel::testing {

namespace {

// Radii from a tile's centre: the lit face's light inner band and its dark
// ring. The unlit orb with its shadow ends a few pixels inside the first.
constexpr int kRingRadii[] = {67, 76};
constexpr int kDirections = 12;
// Mean channel distance from the typical look above which a tile stands
// out. A lit tile scores around 90 (the band is near white on a dark
// background), a hovered dark tile about 20 and a pressed one, in the input
// look, 60.
constexpr int kLitScore = 50;

std::uint8_t median(std::array<std::uint8_t, 6> values)
{
    std::sort(values.begin(), values.end());
    return static_cast<std::uint8_t>((values[2] + values[3]) / 2);
}

// The largest difference of a channel.
int distance(Colour a, Colour b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

} // namespace

const std::vector<std::pair<int, int>>& litTileProbes()
{
    static const std::vector<std::pair<int, int>> probes = [] {
        std::vector<std::pair<int, int>> points;
        for (int radius : kRingRadii) {
            for (int i = 0; i < kDirections; ++i) {
                const double angle = 2 * std::numbers::pi * i / kDirections;
                points.emplace_back(static_cast<int>(std::lround(radius * std::cos(angle))),
                                    static_cast<int>(std::lround(radius * std::sin(angle))));
            }
        }
        return points;
    }();
    return probes;
}

int lookDistance(const std::vector<Colour>& a, const std::vector<Colour>& b)
{
    long total = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        total += distance(a[i], b[i]);
    return a.empty() ? 0 : static_cast<int>(total / static_cast<long>(a.size()));
}

BoardSample sampleBoard(const std::array<std::vector<Colour>, 6>& rings)
{
    BoardSample sample;
    for (std::size_t point = 0; point < rings[0].size(); ++point) {
        std::array<std::uint8_t, 6> r{}, g{}, b{};
        for (std::size_t tile = 0; tile < 6; ++tile) {
            r[tile] = rings[tile][point].r;
            g[tile] = rings[tile][point].g;
            b[tile] = rings[tile][point].b;
        }
        sample.typical.push_back({median(r), median(g), median(b)});
    }
    for (std::size_t tile = 0; tile < 6; ++tile)
        sample.litScore[tile] = lookDistance(rings[tile], sample.typical);
    return sample;
}

bool standsOut(const BoardSample& sample, int tile)
{
    return sample.litScore[static_cast<std::size_t>(tile - 1)] > kLitScore;
}

int litTile(const BoardSample& sample)
{
    int lit = 0;
    for (int tile = 1; tile <= 6; ++tile) {
        if (standsOut(sample, tile)) {
            if (lit != 0)
                return -1;
            lit = tile;
        }
    }
    return lit;
}

} // namespace ostrel::testing
