#pragma once

#include <QColor>
#include <QImage>

namespace ostrel::artwork {

enum class TileFace { Unlit, Lit };

// One tile face, 200 x 200 logical pixels on a transparent ground: a glossy orb of the tile's
// colour, and when lit a brighter, slightly larger orb set in a dark ring.
QImage paintTileFace(QColor orbColour, TileFace face, qreal scale);

} // namespace ostrel::artwork
