#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

namespace ostrel::artwork {

// Every picture is designed in logical pixels and painted at a scale (1 or 2 for HiDPI).
struct Canvas {
    QSize logicalSize;
    qreal scale = 1.0;

    QSize pixelSize() const { return logicalSize * scale; }
};

// A blank image of the canvas's pixel size. The density is fixed so that the written files
// do not depend on the screen of whoever runs the tool.
QImage blankImage(const Canvas& canvas, QImage::Format format, QColor fill = Qt::transparent);

// Antialiased painting in the canvas's logical coordinates.
void beginLogical(QPainter& painter, QImage& image, const Canvas& canvas);

} // namespace ostrel::artwork
