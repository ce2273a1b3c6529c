#include "windows/board/TileButton.h"

#include "assets/Artwork.h"
#include "windows/skin/SkinPainter.h"
#include "windows/skin/SkinSection.h"
#include "windows/skin/SkinState.h"

#include <QPainter>

namespace ostrel {

namespace {

constexpr int kTileSize = 200;

} // namespace

QString tileColourName(int number)
{
    static const std::array<QString, 6> names{
        QStringLiteral("Синий"),    QStringLiteral("Зелёный"),   QStringLiteral("Салатовый"),
        QStringLiteral("Янтарный"), QStringLiteral("Оранжевый"), QStringLiteral("Фиолетовый"),
    };
    return number >= 1 && number <= 6 ? names[static_cast<std::size_t>(number - 1)] : QString();
}

TileButton::TileButton(int number, QWidget* parent) : QAbstractButton(parent), number_(number)
{
    setFixedSize(kTileSize, kTileSize);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(tileColourName(number));
    setLook(Look::Passive);
}

QSize TileButton::sizeHint() const
{
    return {kTileSize, kTileSize};
}

void TileButton::setFace(Face face)
{
    if (face == face_)
        return;
    face_ = face;
    update();
}

void TileButton::setLook(Look look)
{
    look_ = look;
    setSection(*this, look == Look::Input ? SkinSection::SpeedButton : SkinSection::WebButton);
    update();
}

void TileButton::setEnabled(bool enabled)
{
    QAbstractButton::setEnabled(enabled);
}

// Faces are loaded at the resolution of the screen the tile is on, and
// again whenever it moves to a screen of another scale.
void TileButton::loadFaces()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == facesRatio_)
        return;
    faces_[0] = assets::pixmap(assets::tileFacePath(number_, false), ratio);
    faces_[1] = assets::pixmap(assets::tileFacePath(number_, true), ratio);
    facesRatio_ = ratio;
}

void TileButton::paintEvent(QPaintEvent*)
{
    loadFaces();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintSection(painter, sectionOf(this), rect(), stateOf(*this));

    const QPixmap& picture = faces_[face_ == Face::Lit ? 1 : 0];
    const QSizeF size = picture.deviceIndependentSize();
    QPointF topLeft((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (isDown())
        topLeft += QPointF(1, 1);
    if (!isEnabled())
        painter.setOpacity(0.45);
    painter.drawPixmap(topLeft, picture);
}

} // namespace ostrel
