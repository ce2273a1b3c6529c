#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>

// Readers of the few facts the asset tests need that QImage does not report.
namespace ostrel::assets::test {

// How a PNG stores its pixels, from its IHDR chunk.
struct PngHeader {
    bool valid = false;
    int bitDepth = 0;
    int colourType = 0; // 2 = RGB, 6 = RGBA
};
PngHeader readPngHeader(const QByteArray& bytes);

// True if the JPEG's frame is baseline (SOF0); false for progressive or anything unreadable.
bool isBaselineJpeg(const QByteArray& bytes);

// Mean colour, weighted by opacity, of the pixels within `radius` of `centre`.
QColor meanColourInDisc(const QImage& image, QPointF centre, qreal radius);

} // namespace ostrel::assets::test
