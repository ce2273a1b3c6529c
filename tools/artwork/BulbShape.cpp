/*
 * Holds the bulb's geometry and colours as functions that return plain values, all in one
 * coordinate system with y running downwards. The glass narrows into a neck, the cap's bands begin
 * where the neck ends, and the contact closes the bottom. Some parts repeat the neck's 46 as a
 * literal, so moving the neck means changing those too.
 */
#include "BulbShape.h"

namespace ostrel::artwork::bulb {

namespace {
constexpr QPointF kGlassCentre(32.0, 25.0);
constexpr qreal kGlassRadius = 19.0;
constexpr qreal kNeckLeft = 24.0;
constexpr qreal kNeckRight = 40.0;
constexpr qreal kNeckBottom = 46.0;
} // namespace

QPainterPath glassOutline()
{
    // A circle whose lower half pinches into the neck; the control points put the circular
    // part on the standard cubic approximation of a quarter circle.
    constexpr qreal k = kGlassRadius * 0.5523;
    constexpr qreal left = kGlassCentre.x() - kGlassRadius;
    constexpr qreal right = kGlassCentre.x() + kGlassRadius;
    constexpr qreal top = kGlassCentre.y() - kGlassRadius;
    QPainterPath path;
    // Runs from the neck's left corner up to (13, 25), over the top at (32, 6), down through (51,
    // 25) to the right corner; closing the path draws the neck's bottom edge.
    path.moveTo(kNeckLeft, kNeckBottom);
    // The last control point lies straight below the joint, so the curve arrives vertically and
    // meets the circle without a kink.
    path.cubicTo(kNeckLeft, 40, left, 36, left, kGlassCentre.y());
    path.cubicTo(left, kGlassCentre.y() - k, kGlassCentre.x() - k, top, kGlassCentre.x(), top);
    path.cubicTo(kGlassCentre.x() + k, top, right, kGlassCentre.y() - k, right, kGlassCentre.y());
    path.cubicTo(right, 36, kNeckRight, 40, kNeckRight, kNeckBottom);
    path.closeSubpath();
    return path;
}

RadialFill glassFill()
{
    return {QPointF(32, 24), QPointF(27, 17), 23.0,
            {{0.00, QColor(0xff, 0xfe, 0xee)},
             {0.35, QColor(0xff, 0xf0, 0x70)},
             {0.75, QColor(0xff, 0xcc, 0x1a)},
             {1.00, QColor(0xf0, 0x9c, 0x00)}}};
}

QColor glassEdge() { return QColor(0xa8, 0x6a, 0x00); }
qreal glassEdgeWidth() { return 1.2; }

RadialFill glow()
{
    // The first stop lies at 0.55 * 31, about 17 units, inside the glass radius of 19, so the halo
    // is already fading where it comes out from behind the glass.
    return {kGlassCentre, kGlassCentre, 31.0,
            {{0.55, QColor(0xff, 0xe0, 0x40, 170)},
             {0.75, QColor(0xff, 0xe8, 0x60, 70)},
             {1.00, QColor(0xff, 0xf0, 0x80, 0)}}};
}

QPolygonF filament()
{
    // Mirrored about x = 32, with both ends on the neck's bottom edge.
    return QPolygonF({QPointF(28.5, 46), QPointF(28.5, 36), QPointF(26.5, 32), QPointF(29.5, 29.5),
                      QPointF(32, 32.5), QPointF(34.5, 29.5), QPointF(37.5, 32), QPointF(35.5, 36),
                      QPointF(35.5, 46)});
}

QColor filamentColour() { return QColor(0xc0, 0x6a, 0x00); }
qreal filamentWidth() { return 1.0; }

EllipseShape highlight() { return {QPointF(24.5, 17.5), 5.0, 7.5, 35.0}; }

RadialFill highlightFill()
{
    // The radius matches the ellipse's longer half-axis, so the light fades to nothing at the long
    // ends but keeps some strength at the short ones.
    return {QPointF(24.5, 17.5), QPointF(24.5, 17.5), 7.5,
            {{0.0, QColor(255, 255, 255, 235)}, {1.0, QColor(255, 255, 255, 0)}}};
}

QList<QRectF> capBands()
{
    // Bands are 3.6 tall but start 3.4 apart, so each overlaps the next by 0.2 and no gap shows
    // between them.
    return {QRectF(kNeckLeft, 46.0, 16.0, 3.6), QRectF(kNeckLeft, 49.4, 16.0, 3.6),
            QRectF(kNeckLeft + 0.5, 52.8, 15.0, 3.6)};
}

qreal capBandRounding() { return 1.6; }

LinearFill capFill()
{
    // Both ends share the same y, so the colour changes from side to side only and the cap looks
    // round.
    return {QPointF(kNeckLeft, 0), QPointF(kNeckRight, 0),
            {{0.0, QColor(0x78, 0x7e, 0x87)},
             {0.35, QColor(0xee, 0xf0, 0xf3)},
             {0.7, QColor(0xa0, 0xa6, 0xae)},
             {1.0, QColor(0x5c, 0x61, 0x69)}}};
}

QColor capEdge() { return QColor(0x4a, 0x4e, 0x55); }

// Starts 0.4 above the lowest band's end at 56.4, so the two join, and ends at 60.5, the bulb's
// lowest point.
QRectF contact() { return QRectF(27.5, 56.0, 9.0, 4.5); }
QColor contactColour() { return QColor(0x3a, 0x3d, 0x43); }

} // namespace ostrel::artwork::bulb
