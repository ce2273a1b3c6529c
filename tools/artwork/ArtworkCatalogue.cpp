/*
 * Lists the artwork as pairs of a relative path and a function that paints and encodes the
 * picture. Building the list draws nothing; the work happens when a caller runs an entry's encode.
 * The banner and logo entries keep a reference to the fonts passed in, so those must outlive the
 * list.
 */
#include "ArtworkCatalogue.h"

#include "BannerPainter.h"
#include "BulbPainter.h"
#include "BulbSvg.h"
#include "ImageEncoding.h"
#include "PadPainter.h"
#include "TileFacePainter.h"

#include <QColor>
#include <array>

namespace ostrel::artwork {

namespace {

// Tile 1 to 6: blue, green, lime, amber, orange, violet.
const std::array<QColor, 6> kTileColours = {
    QColor(0x2a, 0x7b, 0xf0), QColor(0x22, 0xb5, 0x3c), QColor(0x9c, 0xd4, 0x1a),
    QColor(0xff, 0xb8, 0x00), QColor(0xff, 0x74, 0x10), QColor(0x93, 0x45, 0xe0),
};

constexpr int kLogoJpegQuality = 92;
constexpr std::array kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// name.ext at 1x, name@2x.ext at 2x.
void addBothScales(QList<ArtworkFile>& files, const QString& name, const QString& extension,
                   const std::function<QByteArray(qreal)>& encodeAt)
{
    // encodeAt is copied into each entry: the parameter refers to a temporary made from the
    // caller's lambda, gone by the time the entry runs.
    files.append({name + QLatin1Char('.') + extension, [encodeAt] { return encodeAt(1.0); }});
    files.append({name + QLatin1String("@2x.") + extension, [encodeAt] { return encodeAt(2.0); }});
}

void addTiles(QList<ArtworkFile>& files)
{
    for (std::size_t i = 0; i < kTileColours.size(); ++i) {
        const QColor colour = kTileColours[i];
        // Names count from 1, so i = 0 gives tiles/tile-1-unlit.png and its @2x twin. Six colours,
        // two faces and two scales make 24 files.
        const QString stem = QStringLiteral("tiles/tile-%1-").arg(i + 1);
        addBothScales(files, stem + QLatin1String("unlit"), QStringLiteral("png"), [colour](qreal s) {
            return encodePng(paintTileFace(colour, TileFace::Unlit, s));
        });
        addBothScales(files, stem + QLatin1String("lit"), QStringLiteral("png"), [colour](qreal s) {
            return encodePng(paintTileFace(colour, TileFace::Lit, s));
        });
    }
}

void addIcons(QList<ArtworkFile>& files)
{
    // These are exact pixel sizes rather than logical ones, so they get no @2x twin.
    for (const int size : kIconSizes)
        files.append({QStringLiteral("icons/ostrel2-%1.png").arg(size),
                      [size] { return encodePng(paintBulb(size)); }});
    files.append({QStringLiteral("icons/ostrel2.svg"), [] { return bulbSvg(); }});
}

} // namespace

QList<ArtworkFile> artworkCatalogue(const Fonts& fonts)
{
    QList<ArtworkFile> files;
    addTiles(files);
    addBothScales(files, QStringLiteral("banner"), QStringLiteral("png"),
                  [&fonts](qreal s) { return encodePng(paintBanner(fonts, s)); });
    // The same painting as the banner, encoded as JPEG.
    addBothScales(files, QStringLiteral("logo"), QStringLiteral("jpg"), [&fonts](qreal s) {
        return encodeJpeg(paintBanner(fonts, s), kLogoJpegQuality);
    });
    addBothScales(files, QStringLiteral("pad"), QStringLiteral("png"),
                  [](qreal s) { return encodePng(paintPad(s)); });
    addIcons(files);
    return files;
}

} // namespace ostrel::artwork
