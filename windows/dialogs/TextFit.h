#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

namespace ostrel {

// `font`, or the same face a pixel or more smaller, so that each of `lines`
// fits in `width` pixels. The faces standing in for the classic ones are
// wider, and a label or a memo line must never lose its ends. Never goes
// below kSmallestPixelSize.
QFont fittingFont(const QFont& font, const QStringList& lines, int width);

inline constexpr int kSmallestPixelSize = 8;

// Gives every push, radio and check button and group box inside `root` a
// face in which its caption fits where the style draws it, for a window
// whose controls have fixed places. With the faces the skin asks for, every
// caption fits as it is.
void fitCaptions(QWidget& root);

} // namespace ostrel
