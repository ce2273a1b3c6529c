/*
 * Loads the two typefaces from fixed paths and turns text into one path of glyph outlines. The
 * fonts are loaded at 100 pixels, so textOutline() gives their letters at that size.
 */
#include "Fonts.h"

#include <stdexcept>

namespace ostrel::artwork {

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

QRawFont loadFont(const char* fileName)
{
    const QString path = QString::fromLatin1(kFontDir) + QString::fromLatin1(fileName);
    // Unhinted outlines scale cleanly between the 1x and 2x pictures.
    QRawFont font(path, 100.0, QFont::PreferNoHinting);
    // QRawFont reports a file it cannot load only through isValid(), so the check turns that into
    // an error.
    if (!font.isValid())
        throw std::runtime_error("cannot load font " + path.toStdString()
                                 + " (Debian package fonts-dejavu-core)");
    return font;
}

} // namespace

Fonts Fonts::load()
{
    return Fonts{loadFont("DejaVuSans-Bold.ttf"), loadFont("DejaVuSans.ttf")};
}

QPainterPath textOutline(const QRawFont& font, const QString& text, qreal tracking)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath outline;
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        outline.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        // Tracking also follows the last glyph, but the pen is not used again, so the outline is
        // unaffected.
        pen += advances[i] + QPointF(tracking, 0.0);
    }
    return outline;
}

} // namespace ostrel::artwork
