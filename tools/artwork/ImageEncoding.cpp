#include "ImageEncoding.h"

#include <QBuffer>
#include <QImageWriter>
#include <stdexcept>

namespace ostrel::artwork {

namespace {

QByteArray encode(const QImage& image, QImageWriter& writer)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writer.setDevice(&buffer);
    if (!writer.write(image))
        throw std::runtime_error("cannot encode image: " + writer.errorString().toStdString());
    return bytes;
}

// Qt's own conversion from premultiplied alpha takes a SIMD path that uses
// the processor's approximate reciprocal, whose last bit differs between
// processor makers, so the same drawing gave other bytes on another machine.
// Integer division, rounded to nearest, is the same everywhere.
QImage unpremultiplied(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const int alpha = qAlpha(p);
            if (alpha == 0 || alpha == 255)
                continue;
            const auto channel = [alpha](int value) { return (value * 255 + alpha / 2) / alpha; };
            line[x] = qRgba(channel(qRed(p)), channel(qGreen(p)), channel(qBlue(p)), alpha);
        }
    }
    // The pixels are now straight alpha; relabel them without converting again.
    return QImage(out.constBits(), out.width(), out.height(), out.bytesPerLine(), QImage::Format_ARGB32)
        .copy();
}

} // namespace

QByteArray encodePng(const QImage& image)
{
    QImageWriter writer;
    writer.setFormat("png");
    if (image.hasAlphaChannel())
        return encode(unpremultiplied(image), writer);
    return encode(image.convertToFormat(QImage::Format_RGB888), writer);
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    QImageWriter writer;
    writer.setFormat("jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    return encode(image.convertToFormat(QImage::Format_RGB32), writer);
}

} // namespace ostrel::artwork
