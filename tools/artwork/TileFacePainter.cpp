/*
 * Paints an orb, and for a lit tile the bezel around it, from circles that share one centre.
 * paintTileFace() first derives the body colour for the state, then calls the layer painters from
 * back to front. The layers take their shades from that body colour, except for the ring, shadow
 * and gloss, which have fixed colours. Sizes inside the orb are fractions of its radius, so the
 * lit and unlit orbs look alike at different sizes.
 */
#include "TileFacePainter.h"

#include "Canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ostrel::artwork {

namespace {

constexpr QPointF kCentre(100.0, 100.0);
constexpr qreal kUnlitRadius = 60.0;
// The lit radii must keep their order, orb 63.5, band 65 to 70, ring 70 to 84. The narrow space
// between orb and band is where the glow shows.
constexpr qreal kLitRadius = 63.5;
constexpr qreal kRingOuter = 84.0;
constexpr qreal kRingInner = 70.0;
constexpr qreal kBandInner = 65.0;

QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// A resting orb is the tile colour dimmed; a lit one is lifted towards white and saturated.
QColor bodyColour(QColor colour, TileFace face)
{
    // For example, saturation 0.8 and value 1.0 become 0.68 and 0.72; the hue stays.
    if (face == TileFace::Unlit)
        return QColor::fromHsvF(colour.hsvHueF(), colour.hsvSaturationF() * 0.85,
                                colour.valueF() * 0.72);
    // The limits matter because fromHsvF() accepts saturation and value only up to 1: a full value
    // of 1.0 would otherwise become 1.15. A grey has hue -1, which fromHsvF() also takes.
    return QColor::fromHsvF(colour.hsvHueF(), qMin(1.0, colour.hsvSaturationF() * 1.05),
                            qMin(1.0, colour.valueF() * 1.15));
}

void paintCircle(QPainter& painter, qreal radius, const QBrush& brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(kCentre, radius, radius);
}

void paintRing(QPainter& painter)
{
    // Two concentric circles in one path: the default odd-even fill leaves the inner one empty, so
    // only the ring between them is painted. The band below works the same way.
    QPainterPath ring;
    ring.addEllipse(kCentre, kRingOuter, kRingOuter);
    ring.addEllipse(kCentre, kRingInner, kRingInner);
    // Lit from the upper left, like the orb's gloss, so the ring reads as a raised bezel.
    QLinearGradient metal(kCentre - QPointF(60, 60), kCentre + QPointF(60, 60));
    metal.setColorAt(0.0, QColor(0x6a, 0x6e, 0x75));
    metal.setColorAt(0.5, QColor(0x3b, 0x3e, 0x44));
    metal.setColorAt(1.0, QColor(0x22, 0x24, 0x28));
    painter.setPen(QPen(QColor(0x18, 0x19, 0x1c), 1.2));
    painter.setBrush(metal);
    painter.drawPath(ring);

    QPainterPath band;
    band.addEllipse(kCentre, kRingInner, kRingInner);
    band.addEllipse(kCentre, kBandInner, kBandInner);
    QLinearGradient light(kCentre - QPointF(0, kRingInner), kCentre + QPointF(0, kRingInner));
    light.setColorAt(0.0, QColor(0xf4, 0xf6, 0xf8));
    light.setColorAt(1.0, QColor(0xb8, 0xbd, 0xc4));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(band);
}

// For radius 60 the shadow has radius 66 and sits 4.8 lower. It reaches about 11 units below the
// orb but only about 1 above it, so it shows mostly underneath.
void paintShadow(QPainter& painter, qreal radius)
{
    const QPointF centre = kCentre + QPointF(0, radius * 0.08);
    QRadialGradient shadow(centre, radius * 1.1);
    // Up to the first stop the colour is constant; the fade takes up the outer fifth.
    shadow.setColorAt(0.80, QColor(0, 0, 0, 90));
    shadow.setColorAt(1.00, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(centre, radius * 1.1, radius * 1.1);
}

void paintGlow(QPainter& painter, QColor body)
{
    QRadialGradient glow(kCentre, kBandInner);
    glow.setColorAt(0.90, withAlpha(body.lighter(130), 255));
    glow.setColorAt(1.00, withAlpha(body.lighter(150), 255));
    // The extra half unit overlaps the band's inner edge, so no transparent seam shows between the
    // two antialiased edges. The orb then covers all but a thin rim.
    paintCircle(painter, kBandInner + 0.5, glow);
}

void paintOrb(QPainter& painter, QColor body, qreal radius)
{
    // Light gathers at the bottom, as in a glass marble lit from above.
    const QPointF glowCentre = kCentre + QPointF(0, radius * 0.45);
    // The gradient reaches 1.5 radii from a centre 0.45 below the middle. The orb's top is 1.45
    // radii away from there, so it gets nearly the darkest stop.
    QRadialGradient fill(glowCentre, radius * 1.5, glowCentre + QPointF(0, radius * 0.2));
    fill.setColorAt(0.00, body.lighter(175));
    fill.setColorAt(0.40, body);
    fill.setColorAt(0.85, body.darker(170));
    fill.setColorAt(1.00, body.darker(230));
    painter.setPen(QPen(body.darker(260), radius * 0.025));
    painter.setBrush(fill);
    painter.drawEllipse(kCentre, radius, radius);

    // The gloss: a soft white cap over the upper half.
    const QRectF cap(kCentre.x() - radius * 0.70, kCentre.y() - radius * 0.94,
                     radius * 1.40, radius * 0.98);
    // The cap runs from 0.94 of the radius above the centre to 0.04 below it. It is almost
    // transparent at the bottom, so its lower edge hardly shows.
    QLinearGradient gloss(cap.topLeft(), cap.bottomLeft());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 230));
    gloss.setColorAt(0.6, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(cap);

    // A small hot spot where the light strikes, offset to the upper left.
    const QPointF spot = kCentre + QPointF(-radius * 0.34, -radius * 0.62);
    // The gradient fades out at the same radius as the ellipse drawn with it, so the spot has no
    // visible edge.
    QRadialGradient sparkle(spot, radius * 0.16);
    sparkle.setColorAt(0.0, QColor(255, 255, 255, 240));
    sparkle.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(sparkle);
    painter.drawEllipse(spot, radius * 0.16, radius * 0.16);
}

} // namespace

QImage paintTileFace(QColor orbColour, TileFace face, qreal scale)
{
    const Canvas canvas{QSize(200, 200), scale};
    QImage image = blankImage(canvas, QImage::Format_ARGB32_Premultiplied);
    QPainter painter;
    beginLogical(painter, image, canvas);

    const QColor body = bodyColour(orbColour, face);
    // The order matters: the glow overlaps the band and the orb overlaps the glow. A lit orb gets
    // no shadow, since the ring surrounds it.
    if (face == TileFace::Lit) {
        paintRing(painter);
        paintGlow(painter, body);
        paintOrb(painter, body, kLitRadius);
    } else {
        paintShadow(painter, kUnlitRadius);
        paintOrb(painter, body, kUnlitRadius);
    }
    // Ended explicitly, so painting is finished before the image is returned.
    painter.end();
    return image;
}

} // namespace ostrel::artwork
