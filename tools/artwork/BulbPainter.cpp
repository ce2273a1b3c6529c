/*
 * Draws the bulb's shared shapes and fills as a square icon of any pixel size. paintBulb chooses
 * between a detailed and a plain look, then paints halo, glass and cap from back to front. The
 * fills are plain data that radial and linear turn into Qt gradients, while edgePen keeps strokes
 * from falling below one pixel.
 */
#include "BulbPainter.h"

#include "BulbShape.h"
#include "Canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace ostrel::artwork {

namespace {

constexpr int kSmallestWithDetail = 32;
// Without the halo the bulb can fill the small icons: it spans y 6..60.5 of the 64 units.
constexpr qreal kSmallZoom = 1.13;
constexpr QPointF kSmallZoomCentre(32.0, 33.4);

// Both kinds of fill carry stops, so one template serves them and hands back the concrete gradient
// type.
template<typename Gradient, typename Fill>
Gradient withStops(Gradient gradient, const Fill& fill)
{
    for (const bulb::GradientStop& stop : fill.stops)
        gradient.setColorAt(stop.at, stop.colour);
    return gradient;
}

QRadialGradient radial(const bulb::RadialFill& fill)
{
    return withStops(QRadialGradient(fill.centre, fill.radius, fill.focus), fill);
}

QLinearGradient linear(const bulb::LinearFill& fill)
{
    return withStops(QLinearGradient(fill.start, fill.end), fill);
}

// Hairlines stay at least one device pixel wide, so the 16 px icon keeps its outline.
QPen edgePen(QColor colour, qreal width, qreal scale)
{
    // At 16 pixels over 64 units, zoomed by 1.13, the scale is about 0.28, so a 1.2 unit edge
    // widens to about 3.5 units, one pixel.
    return QPen(colour, qMax(width, 1.0 / scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintGlass(QPainter& painter, qreal scale, bool detailed)
{
    painter.setPen(edgePen(bulb::glassEdge(), bulb::glassEdgeWidth(), scale));
    painter.setBrush(radial(bulb::glassFill()));
    painter.drawPath(bulb::glassOutline());

    if (detailed) {
        painter.setPen(edgePen(bulb::filamentColour(), bulb::filamentWidth(), scale));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(bulb::filament());
    }

    const bulb::EllipseShape spot = bulb::highlight();
    painter.save();
    // Turns the ellipse about its own centre instead of the origin; the save and restore around it
    // keep the tilt away from the cap.
    painter.translate(spot.centre);
    painter.rotate(spot.rotationDegrees);
    painter.translate(-spot.centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(radial(bulb::highlightFill()));
    painter.drawEllipse(spot.centre, spot.radiusX, spot.radiusY);
    painter.restore();
}

void paintCap(QPainter& painter, qreal scale)
{
    painter.setPen(edgePen(bulb::capEdge(), 0.8, scale));
    painter.setBrush(linear(bulb::capFill()));
    const qreal rounding = bulb::capBandRounding();
    for (const QRectF& band : bulb::capBands())
        painter.drawRoundedRect(band, rounding, rounding);

    painter.setPen(Qt::NoPen);
    painter.setBrush(bulb::contactColour());
    painter.drawRoundedRect(bulb::contact(), 2.0, 2.0);
}

} // namespace

QImage paintBulb(int pixels)
{
    const qreal scale = pixels / bulb::kBoxSize;
    const Canvas canvas{QSize(bulb::kBoxSize, bulb::kBoxSize), scale};
    QImage image = blankImage(canvas, QImage::Format_ARGB32_Premultiplied);
    QPainter painter;
    beginLogical(painter, image, canvas);

    // 32 itself counts as detailed; 24 gets the plain look.
    const bool detailed = pixels >= kSmallestWithDetail;
    const qreal zoom = detailed ? 1.0 : kSmallZoom;
    if (detailed) {
        const bulb::RadialFill halo = bulb::glow();
        painter.setPen(Qt::NoPen);
        painter.setBrush(radial(halo));
        painter.drawEllipse(halo.centre, halo.radius, halo.radius);
    }
    // Scales about a fixed point, which at zoom 1 changes nothing. At 1.13, y 6 moves to about 2.4
    // and y 60.5 to about 64.
    painter.translate(kSmallZoomCentre);
    painter.scale(zoom, zoom);
    painter.translate(-kSmallZoomCentre);
    // The zoom is part of the scale passed on, because edgePen has to know the final size of a
    // unit in pixels.
    paintGlass(painter, scale * zoom, detailed);
    paintCap(painter, scale * zoom);
    painter.end();
    return image;
}

} // namespace ostrel::artwork
