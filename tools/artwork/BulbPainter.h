#pragma once

#include <QImage>

namespace ostrel::artwork {

// The application icon, a glowing yellow light bulb, as a square image of `pixels` pixels on
// a transparent ground. Small sizes drop the halo and the filament, which would only blur.
QImage paintBulb(int pixels);

} // namespace ostrel::artwork
