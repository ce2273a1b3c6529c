/*
 * Prepares an image and a painter for drawing in logical units: blankImage() makes the image, then
 * beginLogical() opens the painter on it, and the caller ends the painter.
 */
#include "Canvas.h"

#include <QPainter>

namespace ostrel::artwork {

namespace {
// 96 / 0.0254 is 3779.5, rounded up.
constexpr int kDotsPerMeter = 3780; // 96 dpi
} // namespace

QImage blankImage(const Canvas& canvas, QImage::Format format, QColor fill)
{
    QImage image(canvas.pixelSize(), format);
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(fill);
    return image;
}

void beginLogical(QPainter& painter, QImage& image, const Canvas& canvas)
{
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(canvas.scale, canvas.scale);
}

} // namespace ostrel::artwork
