#pragma once

#include <QImage>

namespace ostrel::artwork {

// The Result dialog's picture, 128 x 128 logical pixels on a transparent ground: a white
// game pad with blue buttons.
QImage paintPad(qreal scale);

} // namespace ostrel::artwork
