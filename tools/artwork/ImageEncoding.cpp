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

} // namespace

QByteArray encodePng(const QImage& image)
{
    QImageWriter writer;
    writer.setFormat("png");
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB888;
    return encode(image.convertToFormat(format), writer);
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
