#include "assets/Artwork.h"

#include "assets/AppIconEngine.h"

#include <QFile>

namespace ostrel::assets {

namespace {

QString doubleResolutionPath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return path + QLatin1String("@2x");
    return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
}

} // namespace

QString tileFacePath(int tile, bool lit)
{
    return QStringLiteral(":/tiles/tile-%1-%2.png").arg(tile).arg(lit ? "lit" : "unlit");
}

QList<int> appIconSizes() { return {16, 22, 24, 32, 48, 64, 128, 256}; }

QString appIconPath(int size) { return QStringLiteral(":/icons/ostrel2-%1.png").arg(size); }

QPixmap pixmap(const QString& resourcePath, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        const QString sharper = doubleResolutionPath(resourcePath);
        if (QFile::exists(sharper)) {
            QPixmap picture(sharper);
            picture.setDevicePixelRatio(2.0);
            return picture;
        }
    }
    QPixmap picture(resourcePath);
    picture.setDevicePixelRatio(1.0);
    return picture;
}

QIcon appIcon()
{
    return QIcon(new AppIconEngine);
}

} // namespace ostrel::assets
