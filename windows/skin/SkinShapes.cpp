/*
 * Draws the raised, sunken, glowing and engraved shapes that larger painters are put together
 * from. The painting functions save the painter, set antialiasing as they need it and restore at
 * the end, so the caller's pen, brush and hints survive. Filled shapes go down in layers: the body
 * with its outline first, then light or shadow inset from it.
 */
#include "windows/skin/SkinShapes.h"

#include "windows/skin/SkinColors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace SkinShapes {

// Blends alpha along with the colour channels. t isn't clamped, so callers keep it between 0 and
// 1.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    const qreal s = 1.0 - t;
    return QColor::fromRgbF(float(a.redF() * s + b.redF() * t), float(a.greenF() * s + b.greenF() * t),
                            float(a.blueF() * s + b.blueF() * t), float(a.alphaF() * s + b.alphaF() * t));
}

// A rect from 0 to 10 becomes 0.5 to 9.5; a one-pixel pen on that line fills exactly the outermost
// pixels and stays inside the rect.
QRectF crisp(const QRectF& rect)
{
    return rect.adjusted(0.5, 0.5, -0.5, -0.5);
}

void paintGlossy(QPainter& painter, const QRectF& rect, qreal radius, const Gloss& gloss)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = crisp(rect);

    QLinearGradient body(outer.topLeft(), outer.bottomLeft());
    body.setColorAt(0.0, gloss.top);
    body.setColorAt(0.5, gloss.middle);
    body.setColorAt(1.0, gloss.bottom);
    painter.setPen(QPen(gloss.border, 1.0));
    painter.setBrush(body);
    painter.drawRoundedRect(outer, radius, radius);

    // The shine covers the upper half and ends in a soft edge, like light on lacquer.
    if (gloss.shine > 0.0 && outer.height() > 6) {
        // For a 20-pixel body, outer is 19 high and the shine gets 19 - 1.5 - 9.5 = 8 pixels. At a
        // height of 6 it would be down to 1.5, too thin to read as light, hence the test above.
        const QRectF shineRect = outer.adjusted(1.5, 1.5, -1.5, -outer.height() * 0.5);
        QLinearGradient shine(shineRect.topLeft(), shineRect.bottomLeft());
        QColor white(Qt::white);
        white.setAlphaF(float(gloss.shine));
        shine.setColorAt(0.0, white);
        // The shine fades to a quarter of its strength, not to nothing: 0.6 at the top ends at
        // 0.15.
        white.setAlphaF(float(gloss.shine * 0.25));
        shine.setColorAt(1.0, white);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shine);
        // The radius shrinks with the inset so the inner corners follow the outer ones; the floor
        // of 0 covers bodies with nearly square corners.
        const qreal inner = std::max<qreal>(0.0, radius - 1.5);
        painter.drawRoundedRect(shineRect, inner, inner);
    }

    // White inner edge along the top, a faint one along the bottom.
    const QRectF edge = outer.adjusted(1, 1, -1, -1);
    // Used as the brush of the pen, so one outline changes strength on its way down.
    QLinearGradient rim(edge.topLeft(), edge.bottomLeft());
    rim.setColorAt(0.0, QColor(255, 255, 255, 200));
    rim.setColorAt(0.5, QColor(255, 255, 255, 40));
    rim.setColorAt(1.0, QColor(255, 255, 255, 90));
    painter.setPen(QPen(QBrush(rim), 1.0));
    painter.setBrush(Qt::NoBrush);
    const qreal rimRadius = std::max<qreal>(0.0, radius - 1.0);
    painter.drawRoundedRect(edge, rimRadius, rimRadius);
    painter.restore();
}

void paintSunken(QPainter& painter, const QRectF& rect, qreal radius, const QColor& top,
                 const QColor& bottom, const QColor& border)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = crisp(rect);
    QLinearGradient body(outer.topLeft(), outer.bottomLeft());
    body.setColorAt(0.0, top);
    body.setColorAt(1.0, bottom);
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(body);
    painter.drawRoundedRect(outer, radius, radius);

    // Inner shadow under the top edge gives the well its depth.
    const QRectF inner = outer.adjusted(1, 1, -1, -1);
    // The shadow is at most 6 pixels deep, less in a shallow well. Past its end the gradient
    // continues with its last colour, which is fully transparent, so the rest of the body is left
    // as it was.
    QLinearGradient shadow(inner.topLeft(), inner.topLeft() + QPointF(0, std::min<qreal>(6.0, inner.height())));
    shadow.setColorAt(0.0, QColor(0, 0, 0, 40));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    const qreal innerRadius = std::max<qreal>(0.0, radius - 1.0);
    painter.drawRoundedRect(inner, innerRadius, innerRadius);
    painter.restore();
}

void paintGlow(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, int width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Rings lie one pixel apart, starting just outside rect, so the caller's clip must leave width
    // pixels free around it. A width of 0 draws nothing and never reaches the division.
    for (int ring = width; ring >= 1; --ring) {
        QColor c = color;
        const qreal fade = 1.0 - qreal(ring - 1) / width;
        // Squaring makes the halo drop off quickly: with width 4 the rings from the inside out
        // keep 1, 0.56, 0.25 and 0.06 of the colour's alpha.
        c.setAlphaF(float(color.alphaF() * fade * fade));
        painter.setPen(QPen(c, 1.0));
        const QRectF r = crisp(rect).adjusted(-ring, -ring, ring, ring);
        painter.drawRoundedRect(r, radius + ring, radius + ring);
    }
    painter.restore();
}

void paintEtchedLine(QPainter& painter, int x1, int y1, int x2, int y2)
{
    painter.save();
    // With antialiasing on, a one-pixel line at whole coordinates would smear over two pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool horizontal = y1 == y2;
    painter.setPen(SkinColors::etchDark);
    painter.drawLine(x1, y1, x2, y2);
    painter.setPen(SkinColors::etchLight);
    // The light line lies one pixel beyond the given coordinates, so leave room for it below or to
    // the right.
    if (horizontal)
        painter.drawLine(x1, y1 + 1, x2, y2 + 1);
    else
        painter.drawLine(x1 + 1, y1, x2 + 1, y2);
    painter.restore();
}

} // namespace SkinShapes
