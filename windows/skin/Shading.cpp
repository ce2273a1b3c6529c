/*
 * Builds the shared looks (glossy, flat, sunken, glowing, etched) out of antialiased rounded
 * rectangles and linear gradients. The painting routines inset their rectangle with crisp, lay a
 * body down first and add light or shadow over it. Each public one saves and restores the painter,
 * so callers may chain them freely.
 */
#include "windows/skin/Shading.h"

#include <QPainter>

#include <algorithm>

namespace ostrel::shading {

namespace {

// An antialiased rounded body in a one-pixel outline; the caller saves the painter.
void paintBody(QPainter& painter, const QRectF& outer, qreal radius, const QBrush& fill, const QColor& border)
{
    // These settings stay on the painter after the return, so the caller's later steps still draw
    // antialiased until it restores.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(outer, radius, radius);
}

} // namespace

QLinearGradient verticalGradient(const QRect& rect, std::initializer_list<QColor> stops)
{
    // A QRect 20 high at y = 0 has its bottom at 19, so the gradient ends there; the QRectF
    // version of the same rectangle would end at 20.
    return verticalGradient(QRectF(rect.topLeft(), rect.bottomLeft()), stops);
}

QLinearGradient verticalGradient(const QRectF& rect, std::initializer_list<QColor> stops)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    // Two stops sit at 0 and 1, three at 0, 0.5 and 1. These steps are exact in binary, so the
    // last stop lands on 1, the highest position setColorAt accepts.
    const qreal step = 1.0 / qreal(stops.size() - 1);
    qreal at = 0.0;
    for (const QColor& color : stops) {
        gradient.setColorAt(at, color);
        at += step;
    }
    return gradient;
}

QRectF crisp(const QRectF& rect)
{
    // A stroke is centred on its path: edges at 0 and 20 move to 0.5 and 19.5, and a one-pixel pen
    // then fills exactly the first and last pixel.
    return rect.adjusted(0.5, 0.5, -0.5, -0.5);
}

void paintGlossy(QPainter& painter, const QRectF& rect, qreal radius, const palette::Gloss& gloss)
{
    painter.save();
    const QRectF outer = crisp(rect);
    paintBody(painter, outer, radius, verticalGradient(outer, {gloss.top, gloss.middle, gloss.bottom}), gloss.border);

    // The shine covers the upper half and ends in a soft edge, like light on lacquer.
    if (gloss.shine > 0.0 && outer.height() > 6) {
        // With an outer height of 22 the shine reaches from 1.5 to 11 below the top. The height
        // check above keeps this rectangle from collapsing, since at 3 or less nothing would be
        // left of it.
        const QRectF shineRect = outer.adjusted(1.5, 1.5, -1.5, -outer.height() * 0.5);
        QLinearGradient shine(shineRect.topLeft(), shineRect.bottomLeft());
        shine.setColorAt(0.0, palette::withAlpha(palette::etchLight, float(gloss.shine)));
        shine.setColorAt(1.0, palette::withAlpha(palette::etchLight, float(gloss.shine * 0.25)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shine);
        // Inset shapes need smaller corners, and the clamp stops a small radius from turning
        // negative.
        const qreal inner = std::max<qreal>(0.0, radius - 1.5);
        painter.drawRoundedRect(shineRect, inner, inner);
    }

    // White inner edge along the top, a faint one along the bottom.
    const QRectF edge = outer.adjusted(1, 1, -1, -1);
    QLinearGradient rim(edge.topLeft(), edge.bottomLeft());
    rim.setColorAt(0.0, palette::white(200));
    rim.setColorAt(0.5, palette::white(40));
    rim.setColorAt(1.0, palette::white(90));
    painter.setPen(QPen(QBrush(rim), 1.0));
    painter.setBrush(Qt::NoBrush);
    const qreal rimRadius = std::max<qreal>(0.0, radius - 1.0);
    painter.drawRoundedRect(edge, rimRadius, rimRadius);
    painter.restore();
}

void paintFlat(QPainter& painter, const QRectF& rect, qreal radius, const palette::Well& well)
{
    painter.save();
    const QRectF outer = crisp(rect);
    paintBody(painter, outer, radius, verticalGradient(outer, {well.top, well.bottom}), well.border);
    painter.restore();
}

void paintSunken(QPainter& painter, const QRectF& rect, qreal radius, const palette::Well& well)
{
    paintFlat(painter, rect, radius, well);
    painter.save();
    // paintFlat has already restored the painter, so antialiasing must be switched on again.
    painter.setRenderHint(QPainter::Antialiasing);
    // Inner shadow under the top edge gives the well its depth.
    const QRectF inner = crisp(rect).adjusted(1, 1, -1, -1);
    // The shadow fades out within 6 pixels, or within the height of a lower well. Below that the
    // transparent last colour continues, so the whole inner shape can be filled.
    QLinearGradient shadow(inner.topLeft(), inner.topLeft() + QPointF(0, std::min<qreal>(6.0, inner.height())));
    shadow.setColorAt(0.0, palette::shadow(40));
    shadow.setColorAt(1.0, palette::shadow(0));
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
    for (int ring = width; ring >= 1; --ring) {
        // Squaring makes the halo fall off quickly: with a width of 4, the innermost ring has the
        // full alpha and the outermost 0.25 squared, about 6 percent. A width of 0 skips the loop
        // and draws nothing.
        const qreal fade = 1.0 - qreal(ring - 1) / width;
        painter.setPen(QPen(palette::withAlpha(color, float(color.alphaF() * fade * fade)), 1.0));
        const QRectF r = crisp(rect).adjusted(-ring, -ring, ring, ring);
        painter.drawRoundedRect(r, radius + ring, radius + ring);
    }
    painter.restore();
}

void paintEtchedLine(QPainter& painter, int x1, int x2, int y)
{
    painter.save();
    // Without antialiasing each line fills one whole row, y and y + 1, so the caller must leave
    // room for both.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette::etchDark);
    painter.drawLine(x1, y, x2, y);
    painter.setPen(palette::etchLight);
    painter.drawLine(x1, y + 1, x2, y + 1);
    painter.restore();
}

} // namespace ostrel::shading
