#pragma once

#include <QImage>

namespace ostrel::artwork {

struct Fonts;

// The studio banner, 310 x 100 logical pixels, opaque: "OSTREL" in large light letters over
// its slogan, on a finely striped blue ground under a yellow arc. The splash screen shows it
// as PNG and the About box as JPEG.
QImage paintBanner(const Fonts& fonts, qreal scale);

} // namespace ostrel::artwork
