#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The game's embedded pictures. Resource paths name the 1x file; a "@2x" twin of double
// resolution sits beside every picture except the icons, which come in many sizes instead.
namespace ostrel::assets {

inline constexpr char kBannerPath[] = ":/banner.png";
inline constexpr char kLogoPath[] = ":/logo.jpg";
inline constexpr char kPadPath[] = ":/pad.png";

// Face of tile 1..6, unlit (resting) or lit, e.g. ":/tiles/tile-1-unlit.png".
QString tileFacePath(int tile, bool lit);

// Every size the light-bulb icon is drawn at.
QList<int> appIconSizes();

// Resource path of the light-bulb icon drawn at `size` pixels, e.g. ":/icons/ostrel2-48.png".
QString appIconPath(int size);

// The picture at `resourcePath` as it is, decoded anew: nothing keeps a copy.
QPixmap decoded(const QString& resourcePath);

// The picture at `resourcePath`, taken from its @2x twin on screens denser than 1 where one
// exists. The pixmap's device pixel ratio is that of the file chosen (1 or 2), so it always
// paints at the picture's logical size. Null if the resource does not exist.
QPixmap pixmap(const QString& resourcePath, qreal devicePixelRatio);

// A picture cut to its part that is not wholly transparent, with where that
// part sat in the whole, both in logical pixels. Drawn at its offset, it
// paints exactly what the whole would, in less memory.
struct TrimmedPicture {
    QPixmap pixmap;
    QPointF offset;
    QSizeF fullSize;
};

// pixmap(resourcePath, devicePixelRatio), trimmed.
TrimmedPicture trimmedPixmap(const QString& resourcePath, qreal devicePixelRatio);

// The window and application icon with every bulb size, each decoded only when drawn.
QIcon appIcon();

} // namespace ostrel::assets
