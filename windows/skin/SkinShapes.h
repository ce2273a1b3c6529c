#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// Small drawing helpers every section is built from, so that bevels, gloss and
// outlines look the same on a 13-pixel radio button and a 200-pixel tile.
namespace SkinShapes {

// A raised, glossy body: a three-stop vertical gradient, a soft shine over the
// upper half, a white inner edge and a darker outline.
struct Gloss {
    QColor top;
    QColor middle;
    QColor bottom;
    QColor border;
    qreal shine = 0.5; // opacity of the white shine at its top edge
};

void paintGlossy(QPainter& painter, const QRectF& rect, qreal radius, const Gloss& gloss);

// A recessed well: darker at the top where the shadow falls, lit at the bottom.
void paintSunken(QPainter& painter, const QRectF& rect, qreal radius, const QColor& top,
                 const QColor& bottom, const QColor& border);

// A soft halo of `width` pixels around `rect`, fading outwards.
void paintGlow(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, int width);

// A two-pixel engraved line, dark above (or left of) light.
void paintEtchedLine(QPainter& painter, int x1, int y1, int x2, int y2);

// Linear blend of two colours; t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, qreal t);

// The rectangle inset by half a pixel so one-pixel outlines land on pixel centres.
QRectF crisp(const QRectF& rect);

} // namespace SkinShapes
