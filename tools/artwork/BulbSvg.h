#pragma once

#include <QByteArray>

namespace ostrel::artwork {

// The light bulb as a scalable SVG document, with the full detail of the large icons.
QByteArray bulbSvg();

} // namespace ostrel::artwork
