#include "assets/AppIconEngine.h"

#include "assets/Artwork.h"

#include <QPainter>

#include <algorithm>

namespace ostrel::assets {

namespace {

// The smallest drawn size that covers `size`, else the largest: a bulb is
// scaled down, never up, as for an icon of plain pictures.
int sourceSize(const QSize& size)
{
    const QList<int> sizes = appIconSizes();
    const int wanted = std::max(size.width(), size.height());
    for (const int drawn : sizes) {
        if (drawn >= wanted)
            return drawn;
    }
    return sizes.back();
}

} // namespace

void AppIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const QPixmap picture = pixmap(rect.size(), mode, state);
    QRect area(QPoint(), picture.size());
    area.moveCenter(rect.center());
    painter->drawPixmap(area, picture);
}

// Every mode gets the bulb as it is: the icon marks windows, which are
// never drawn disabled or selected. Not passed through a plain icon for
// those looks, as that would keep each fresh picture in the pixmap cache.
QPixmap AppIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    const QPixmap picture = decoded(appIconPath(sourceSize(size)));
    if (picture.width() <= size.width() && picture.height() <= size.height())
        return picture;
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize AppIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int drawn = sourceSize(size);
    return QSize(drawn, drawn).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(drawn, drawn));
}

QList<QSize> AppIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int drawn : appIconSizes())
        sizes.append(QSize(drawn, drawn));
    return sizes;
}

QIconEngine* AppIconEngine::clone() const
{
    return new AppIconEngine;
}

QString AppIconEngine::key() const
{
    return QStringLiteral("ostrel-app-icon");
}

} // namespace ostrel::assets
