#include "windows/board/TileButton.h"

#include "windows/skin/BoardPainters.h"
#include "windows/skin/SkinState.h"

#include <QPainter>
#include <QPixmapCache>

namespace ostrel {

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
    setFixedSize(kSize, kSize);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(tileColourName(number));
}

QSize TileButton::sizeHint() const
{
    return {kSize, kSize};
}

void TileButton::setLit(bool lit)
{
    if (lit == lit_)
        return;
    lit_ = lit;
    // Painted now rather than on the event loop's next pass: a face change is
    // the show itself, and the detour costs about a millisecond on screen.
    repaint();
}

void TileButton::setLook(TileLook look)
{
    // The show sets every tile's look on every tick; only a real change repaints.
    if (look == look_)
        return;
    look_ = look;
    update();
}

void TileButton::prepareLitFace()
{
    face(true);
}

// Faces are decoded when first needed, at the resolution of the screen the
// tile is on, and again whenever it moves to a screen of another scale.
const assets::TrimmedPicture& TileButton::face(bool lit)
{
    const qreal ratio = devicePixelRatioF();
    if (ratio != facesRatio_) {
        faces_ = {};
        facesRatio_ = ratio;
    }
    assets::TrimmedPicture& picture = faces_[lit ? 1 : 0];
    if (picture.pixmap.isNull())
        picture = assets::trimmedPixmap(assets::tileFacePath(number_, lit), ratio);
    return picture;
}

// The skin's tile looks are gradients and anti-aliased rings, up to a
// millisecond a tile to draw, and the input look switches all six at one
// tick. Every tile of one size shares the few backgrounds there are, so each
// is drawn once and then only copied.
QPixmap TileButton::background() const
{
    const SkinState state = stateOf(*this);
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("ostrel-tile-%1-%2-%3x%4@%5")
                            .arg(static_cast<int>(look_))
                            .arg(static_cast<int>(state))
                            .arg(width())
                            .arg(height())
                            .arg(ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap((QSizeF(size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint::tile(painter, rect(), look_, state);
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

void TileButton::paintEvent(QPaintEvent*)
{
    const assets::TrimmedPicture& picture = face(lit_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, background());

    const QSizeF size = picture.fullSize;
    QPointF topLeft = QPointF((width() - size.width()) / 2, (height() - size.height()) / 2) + picture.offset;
    if (isDown())
        topLeft += QPointF(1, 1);
    if (!isEnabled())
        painter.setOpacity(0.45);
    painter.drawPixmap(topLeft, picture.pixmap);
}

} // namespace ostrel
