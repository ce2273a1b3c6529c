#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

// The light bulb of the game's icon, drawn on a 64 x 64 unit square. The raster icons and the
// scalable SVG both read it from here, so the two cannot drift apart.
namespace ostrel::artwork::bulb {

inline constexpr qreal kBoxSize = 64.0;

struct GradientStop {
    qreal at;
    QColor colour;
};

struct RadialFill {
    QPointF centre;
    QPointF focus;
    qreal radius;
    QList<GradientStop> stops;
};

struct LinearFill {
    QPointF start;
    QPointF end;
    QList<GradientStop> stops;
};

struct EllipseShape {
    QPointF centre;
    qreal radiusX;
    qreal radiusY;
    qreal rotationDegrees;
};

QPainterPath glassOutline();
RadialFill glassFill();
QColor glassEdge();
qreal glassEdgeWidth();

// Halo around the lit glass; only large icons have room for it.
RadialFill glow();

QPolygonF filament();
QColor filamentColour();
qreal filamentWidth();

EllipseShape highlight();
RadialFill highlightFill();

// The screw cap, top to bottom, and the contact below it.
QList<QRectF> capBands();
qreal capBandRounding();
LinearFill capFill();
QColor capEdge();
QRectF contact();
QColor contactColour();

} // namespace ostrel::artwork::bulb
