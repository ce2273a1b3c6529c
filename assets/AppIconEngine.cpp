#include "assets/AppIconEngine.h"

#include "assets/Artwork.h"

#include <QIcon>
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

// The picture of one drawn size as a plain icon, which fits it to the size
// asked and derives the disabled and selected looks as every other icon has them.
QIcon drawnIcon(const QSize& size)
{
    return QIcon(QPixmap(appIconPath(sourceSize(size))));
}

} // namespace

void AppIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    drawnIcon(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap AppIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return drawnIcon(size).pixmap(size, 1.0, mode, state);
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
