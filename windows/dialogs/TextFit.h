#pragma once

#include <QFont>
#include <QStringList>

namespace ostrel {

// `font`, or the same face a pixel or more smaller, so that each of `lines`
// fits in `width` pixels. The faces standing in for the classic ones are
// wider, and a label or a memo line must never lose its ends. Never goes
// below kSmallestPixelSize.
QFont fittingFont(const QFont& font, const QStringList& lines, int width);

inline constexpr int kSmallestPixelSize = 8;

} // namespace ostrel
