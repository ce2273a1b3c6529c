#include "windows/dialogs/TextFit.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <algorithm>

namespace ostrel {

namespace {

int widest(const QFont& font, const QStringList& lines)
{
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

} // namespace

QFont fittingFont(const QFont& font, const QStringList& lines, int width)
{
    QFont fitted = font;
    if (fitted.pixelSize() <= 0)
        fitted.setPixelSize(QFontInfo(font).pixelSize());
    while (fitted.pixelSize() > kSmallestPixelSize && widest(fitted, lines) > width)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

} // namespace ostrel
