#pragma once

#include <QByteArray>
#include <QImage>

namespace ostrel::artwork {

// 8-bit RGBA PNG, or 8-bit RGB when the image has no alpha channel.
QByteArray encodePng(const QImage& image);

// Baseline (not progressive) JPEG with standard Huffman tables at the given quality.
QByteArray encodeJpeg(const QImage& image, int quality);

} // namespace ostrel::artwork
