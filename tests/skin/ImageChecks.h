#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <cmath>

// Measures on rendered pictures, so tests can say "looks different" or
// "lost its colour" with a number instead of a reference image.
namespace ImageChecks {

// What a painter draws into a rectangle of `size`, on a neutral grey card
// the way a window would show it.
template <typename Paint>
QImage render(Paint paint, QSize size = {200, 200})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&image);
    paint(painter, QRect(QPoint(0, 0), size));
    return image;
}

// Mean Euclidean RGB distance per pixel, 0 (same) to about 441 (black against white).
inline double meanDistance(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            const double dr = p.red() - q.red(), dg = p.green() - q.green(), db = p.blue() - q.blue();
            sum += std::sqrt(dr * dr + dg * dg + db * db);
        }
    }
    return sum / (double(a.width()) * a.height());
}

// Mean HSV saturation, 0 (grey) to 1, and mean lightness, 0 to 255.
inline double meanSaturation(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += image.pixelColor(x, y).hsvSaturationF();
    }
    return sum / (double(image.width()) * image.height());
}

inline double meanLightness(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            sum += image.pixelColor(x, y).lightness();
    }
    return sum / (double(image.width()) * image.height());
}

// Mean of red minus blue: above zero for warm pictures, below for cool ones.
inline double meanWarmth(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            sum += c.red() - c.blue();
        }
    }
    return sum / (double(image.width()) * image.height());
}

} // namespace ImageChecks
