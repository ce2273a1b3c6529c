/*
 * Reads facts straight from encoded bytes and averages decoded pixels. The PNG reader looks at
 * fixed offsets while the JPEG one steps from segment to segment, and both check the size before
 * touching a byte, so truncated input gives an invalid header or false. No call depends on an
 * earlier one.
 */
#include "ImageProbes.h"

namespace ostrel::assets::test {

namespace {

// Plain char may be signed, and 0xFF would then read as -1 and match no marker.
int byteAt(const QByteArray& bytes, qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); }

} // namespace

PngHeader readPngHeader(const QByteArray& bytes)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // Signature, then the IHDR chunk: length, type, width, height, bit depth, colour type.
    if (bytes.size() < 26 || !bytes.startsWith(signature) || bytes.mid(12, 4) != "IHDR")
        return {};
    return {true, byteAt(bytes, 24), byteAt(bytes, 25)};
}

bool isBaselineJpeg(const QByteArray& bytes)
{
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || byteAt(bytes, 1) != 0xD8)
        return false;
    // Walk the marker segments up to the first start-of-frame.
    qsizetype at = 2;
    while (at + 4 <= bytes.size()) {
        if (byteAt(bytes, at) != 0xFF)
            return false;
        const int marker = byteAt(bytes, at + 1);
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4
                                  && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame)
            return marker == 0xC0;
        // The length is big-endian and counts its own two bytes but not the marker's: a segment at
        // 2 with length 16 puts the next marker at 20.
        at += 2 + (byteAt(bytes, at + 2) << 8 | byteAt(bytes, at + 3));
    }
    return false;
}

QColor meanColourInDisc(const QImage& image, QPointF centre, qreal radius)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    double red = 0, green = 0, blue = 0, weight = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QPointF offset = QPointF(x + 0.5, y + 0.5) - centre;
            if (QPointF::dotProduct(offset, offset) > radius * radius)
                continue;
            const QRgb pixel = pixels.pixel(x, y);
            const double alpha = qAlpha(pixel) / 255.0;
            red += qRed(pixel) * alpha;
            green += qGreen(pixel) * alpha;
            blue += qBlue(pixel) * alpha;
            weight += alpha;
        }
    }
    // No pixel centre in the disc, or only fully transparent pixels: nothing to divide by.
    if (weight == 0)
        return QColor();
    return QColor::fromRgbF(red / weight / 255.0, green / weight / 255.0, blue / weight / 255.0);
}

} // namespace ostrel::assets::test
