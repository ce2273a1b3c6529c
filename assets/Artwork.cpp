#include "assets/Artwork.h"

#include "assets/AppIconEngine.h"

#include <QFile>
#include <QImage>

namespace ostrel::assets {

namespace {

QString doubleResolutionPath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return path + QLatin1String("@2x");
    return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
}

// 2 where the screen is denser than 1 and the picture has a @2x twin, else 1.
qreal fileRatio(const QString& resourcePath, qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 && QFile::exists(doubleResolutionPath(resourcePath)) ? 2.0 : 1.0;
}

// The smallest rectangle holding every pixel that is not wholly transparent.
QRect opaqueBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int left = 0;
        while (left < image.width() && qAlpha(line[left]) == 0)
            ++left;
        if (left == image.width())
            continue;
        int right = image.width() - 1;
        while (qAlpha(line[right]) == 0)
            --right;
        bounds |= QRect(left, y, right - left + 1, 1);
    }
    return bounds;
}

} // namespace

// Through an image rather than QPixmap's own loader, which keeps a copy of
// every file it loads in the application's pixmap cache: the banner's pixels
// would outlive the banner, and every size of the icon the one moment it is set.
QPixmap decoded(const QString& resourcePath)
{
    return QPixmap::fromImage(QImage(resourcePath));
}

QString tileFacePath(int tile, bool lit)
{
    return QStringLiteral(":/tiles/tile-%1-%2.png").arg(tile).arg(lit ? "lit" : "unlit");
}

QList<int> appIconSizes() { return {16, 22, 24, 32, 48, 64, 128, 256}; }

QString appIconPath(int size) { return QStringLiteral(":/icons/ostrel2-%1.png").arg(size); }

QPixmap pixmap(const QString& resourcePath, qreal devicePixelRatio)
{
    const qreal ratio = fileRatio(resourcePath, devicePixelRatio);
    QPixmap picture = decoded(ratio > 1.0 ? doubleResolutionPath(resourcePath) : resourcePath);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

TrimmedPicture trimmedPixmap(const QString& resourcePath, qreal devicePixelRatio)
{
    // Decoded straight into an image and converted in place, so that no
    // second whole copy is made on the way.
    const qreal ratio = fileRatio(resourcePath, devicePixelRatio);
    QImage whole(ratio > 1.0 ? doubleResolutionPath(resourcePath) : resourcePath);
    whole.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRect bounds = opaqueBounds(whole);
    QPixmap part = QPixmap::fromImage(whole.copy(bounds));
    part.setDevicePixelRatio(ratio);
    return {part, QPointF(bounds.topLeft()) / ratio, QSizeF(whole.size()) / ratio};
}

QIcon appIcon()
{
    return QIcon(new AppIconEngine);
}

} // namespace ostrel::assets
