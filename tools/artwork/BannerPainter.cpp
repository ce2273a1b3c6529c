/*
 * Paints the banner in layers, each over the one before: ground, arc, name, slogan. Shapes are
 * laid out in logical units within a 310 by 100 box, and the scale enters only through the canvas.
 * Lettering is drawn as outlines, so it can take gradients and shadows like any other shape.
 */
#include "BannerPainter.h"

#include "Canvas.h"
#include "Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ostrel::artwork {

namespace {

constexpr QSizeF kSize(310.0, 100.0);
constexpr qreal kStripePitch = 2.0;

const QString kName = QStringLiteral("OSTREL");
const QString kSlogan = QStringLiteral("игры для ума");

void paintGround(QPainter& painter)
{
    QLinearGradient sky(0, 0, 0, kSize.height());
    sky.setColorAt(0.0, QColor(0x4a, 0x8c, 0xe0));
    sky.setColorAt(0.5, QColor(0x1f, 0x56, 0xab));
    sky.setColorAt(1.0, QColor(0x0d, 0x2c, 0x6a));
    painter.fillRect(QRectF(QPointF(), kSize), sky);

    // A soft pool of light behind the lettering keeps the stripes from looking flat.
    QRadialGradient pool(QPointF(kSize.width() / 2, 58), 150, QPointF(kSize.width() / 2, 58));
    // The light fades out 150 units from x = 155, just short of the side edges, so no rim shows
    // there.
    pool.setColorAt(0.0, QColor(255, 255, 255, 60));
    pool.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(QRectF(QPointF(), kSize), pool);

    // Each step darkens the lower half of its 2 units: the first stripe covers y 1 to 2, the last
    // y 99 to 100.
    for (qreal y = 0; y < kSize.height(); y += kStripePitch)
        painter.fillRect(QRectF(0, y + kStripePitch / 2, kSize.width(), kStripePitch / 2),
                         QColor(0, 0, 0, 34));
}

// The banner's light comes from above, so every shape casts its shadow a little downwards.
void paintShadow(QPainter& painter, const QPainterPath& shape, QPointF offset, QColor colour)
{
    // The pen stays off after the call. paintArc and paintSlogan rely on this to fill without an
    // outline, the slogan even after paintName has set a pen.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(shape.translated(offset));
}

// A crescent between two ellipses: thick over the middle, thinning towards both edges.
QPainterPath arcShape()
{
    QPainterPath outer;
    // At the middle the edges lie at y = 190 - 182 = 8 and 190 - 171 = 19, 11 units apart. The
    // inner ellipse is wider and so flatter, which narrows the gap to about 3 units at the
    // banner's sides.
    outer.addEllipse(QPointF(155, 190), 300, 182);
    QPainterPath inner;
    inner.addEllipse(QPointF(155, 190), 345, 171);
    return outer.subtracted(inner);
}

void paintArc(QPainter& painter)
{
    const QPainterPath arc = arcShape();
    paintShadow(painter, arc, QPointF(0, 1.5), QColor(0, 0, 0, 60));

    QLinearGradient gold(0, 6, 0, 40);
    gold.setColorAt(0.0, QColor(0xff, 0xf6, 0xa8));
    gold.setColorAt(0.25, QColor(0xff, 0xd8, 0x2a));
    gold.setColorAt(1.0, QColor(0xe8, 0x98, 0x00));
    painter.setBrush(gold);
    painter.drawPath(arc);
}

QPainterPath centredOutline(const QRawFont& font, const QString& text, qreal tracking,
                            qreal baseline)
{
    const QPainterPath outline = textOutline(font, text, tracking);
    // Centres the drawn ink, not the text's advance. An outline 200 wide that starts at x = 2
    // moves by 55 - 2 = 53 and so covers 55 to 255.
    const qreal left = (kSize.width() - outline.boundingRect().width()) / 2
                       - outline.boundingRect().left();
    return outline.translated(left, baseline);
}

void paintName(QPainter& painter, const Fonts& fonts)
{
    // A copy, because setPixelSize changes the font and the caller's are const.
    QRawFont font = fonts.bold;
    font.setPixelSize(46);
    const QPainterPath name = centredOutline(font, kName, 3.0, 70);

    paintShadow(painter, name, QPointF(1.5, 2.0), QColor(0x06, 0x1a, 0x48, 150));

    // The gradient follows the letters' own bounds, so it runs its full range over them at any
    // font size.
    const QRectF box = name.boundingRect();
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    face.setColorAt(0.55, QColor(0xee, 0xf4, 0xff));
    face.setColorAt(1.0, QColor(0xbf, 0xd4, 0xf6));
    painter.setPen(QPen(QColor(0x0b, 0x2b, 0x66, 180), 0.8));
    painter.setBrush(face);
    painter.drawPath(name);
}

void paintSlogan(QPainter& painter, const Fonts& fonts)
{
    QRawFont font = fonts.regular;
    font.setPixelSize(13);
    const QPainterPath slogan = centredOutline(font, kSlogan, 1.2, 88);
    paintShadow(painter, slogan, QPointF(0.8, 1.0), QColor(0x04, 0x14, 0x3a, 140));
    painter.setBrush(QColor(0xd8, 0xe6, 0xff));
    painter.drawPath(slogan);
}

} // namespace

QImage paintBanner(const Fonts& fonts, qreal scale)
{
    const Canvas canvas{kSize.toSize(), scale};
    QImage image = blankImage(canvas, QImage::Format_RGB32, Qt::black);
    QPainter painter;
    beginLogical(painter, image, canvas);
    paintGround(painter);
    paintArc(painter);
    paintName(painter, fonts);
    paintSlogan(painter, fonts);
    // Ended here so that the image is not handed back with a painter still active on it.
    painter.end();
    return image;
}

} // namespace ostrel::artwork
