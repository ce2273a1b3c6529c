#include "windows/RevealCurve.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

constexpr qreal kSoftEdge = 28; // rows over which the front fades from opaque to clear

} // namespace

// The opaque front leaves the centre line at once, its soft edge ahead of it,
// so that the very first frame already shows the middle rows: the player sees
// the banner the moment its window maps, and watches it open from there.
qreal revealRowOpacity(int row, qreal progress)
{
    const qreal centre = kRevealRows / 2.0;
    const qreal distance = std::abs(row + 0.5 - centre);
    const qreal front = std::clamp(progress, 0.0, 1.0) * centre;
    return std::clamp(1.0 - (distance - front) / kSoftEdge, 0.0, 1.0);
}

} // namespace ostrel
