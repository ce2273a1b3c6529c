#pragma once

#include <QtGlobal>

namespace ostrel {

// The banner's rows, which open from its horizontal centre line outwards.
inline constexpr int kRevealRows = 100;

// How opaque row `row` of the banner is painted at reveal progress 0..1.
qreal revealRowOpacity(int row, qreal progress);

} // namespace ostrel
