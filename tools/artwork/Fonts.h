#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>

namespace ostrel::artwork {

// The typefaces the banner is lettered in, read straight from Debian's DejaVu files.
// Going past fontconfig keeps the outlines the same whatever fonts the host prefers.
struct Fonts {
    QRawFont bold;
    QRawFont regular;

    // Throws std::runtime_error when a font file is missing.
    static Fonts load();
};

// The outline of a line of text at the font's pixel size, baseline at y = 0, starting at
// x = 0. `tracking` adds that many pixels between letters.
QPainterPath textOutline(const QRawFont& font, const QString& text, qreal tracking = 0.0);

} // namespace ostrel::artwork
