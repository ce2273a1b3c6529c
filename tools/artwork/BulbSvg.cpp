/*
 * Builds the bulb's SVG as text from the geometry and colours that the bulb functions return.
 * Small helpers turn numbers, points and paths into attribute text, and larger ones write whole
 * gradient or rectangle elements to the stream. bulbSvg() writes the gradients first, under ids in
 * the defs block, then the shapes, which refer back to them as url(#id). SVG paints in document
 * order, so the shapes go from back to front: halo, glass, filament, highlight, cap, contact.
 */
#include "BulbSvg.h"

#include "BulbShape.h"

#include <QString>
#include <QTextStream>

namespace ostrel::artwork {

namespace {

// QString::number() ignores the locale, so the decimal sign is a dot everywhere. Six significant
// digits are kept: 12.3456789 becomes 12.3457.
QString num(qreal value) { return QString::number(value, 'g', 6); }

QString point(QPointF p) { return num(p.x()) + QLatin1Char(',') + num(p.y()); }

// Translates the path element by element into SVG's M, L and C commands with absolute coordinates.
QString pathData(const QPainterPath& path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            data += QLatin1String("M") + point(e);
        } else if (e.isLineTo()) {
            data += QLatin1String(" L") + point(e);
        } else if (e.isCurveTo()) {
            // Qt stores a cubic curve as three elements: this one holds the first control point,
            // the next two the second control point and the end point.
            data += QLatin1String(" C") + point(e) + QLatin1Char(' ') + point(path.elementAt(i + 1))
                    + QLatin1Char(' ') + point(path.elementAt(i + 2));
            // Steps over the two data elements just consumed; the loop's own increment passes the
            // curve element.
            i += 2;
        }
    }
    // The single Z suits an outline of one contour: it closes the last subpath, so the stroke is
    // joined there too.
    return data + QLatin1String(" Z");
}

// HexRgb drops the alpha, so it travels separately as the stop's opacity: alpha 128 is written as
// 0.501961.
void writeStops(QTextStream& out, const QList<bulb::GradientStop>& stops)
{
    for (const bulb::GradientStop& stop : stops)
        out << "      <stop offset=\"" << num(stop.at) << "\" stop-color=\""
            << stop.colour.name(QColor::HexRgb) << "\" stop-opacity=\"" << num(stop.colour.alphaF())
            << "\"/>\n";
}

// With userSpaceOnUse the gradient shares the shapes' 64-unit coordinates. SVG's default would
// read the same numbers as fractions of the filled shape's bounding box.
void writeRadial(QTextStream& out, const char* id, const bulb::RadialFill& fill)
{
    out << "    <radialGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" cx=\""
        << num(fill.centre.x()) << "\" cy=\"" << num(fill.centre.y()) << "\" fx=\""
        << num(fill.focus.x()) << "\" fy=\"" << num(fill.focus.y()) << "\" r=\""
        << num(fill.radius) << "\">\n";
    writeStops(out, fill.stops);
    out << "    </radialGradient>\n";
}

void writeLinear(QTextStream& out, const char* id, const bulb::LinearFill& fill)
{
    out << "    <linearGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\""
        << num(fill.start.x()) << "\" y1=\"" << num(fill.start.y()) << "\" x2=\""
        << num(fill.end.x()) << "\" y2=\"" << num(fill.end.y()) << "\">\n";
    writeStops(out, fill.stops);
    out << "    </linearGradient>\n";
}

// Only rx is given, and SVG then uses it for ry as well. The style text goes into the tag as it
// is, so it must already be well-formed attributes.
void writeRoundedRect(QTextStream& out, QRectF rect, qreal rounding, const QString& style)
{
    out << "  <rect x=\"" << num(rect.x()) << "\" y=\"" << num(rect.y()) << "\" width=\""
        << num(rect.width()) << "\" height=\"" << num(rect.height()) << "\" rx=\"" << num(rounding)
        << "\" " << style << "/>\n";
}

QString polylinePoints(const QPolygonF& polygon)
{
    QStringList points;
    for (const QPointF& p : polygon)
        points << point(p);
    return points.join(QLatin1Char(' '));
}

} // namespace

QByteArray bulbSvg()
{
    const bulb::RadialFill halo = bulb::glow();
    const bulb::EllipseShape spot = bulb::highlight();
    const QString box = num(bulb::kBoxSize);

    QString text;
    QTextStream out(&text);
    // The viewBox keeps the drawing in bulb units while the nominal size is 256, so one unit shows
    // as 4 pixels.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 "
        << box << ' ' << box << "\">\n"
        << "  <title>Ostrel 2</title>\n"
        << "  <defs>\n";
    writeRadial(out, "glow", halo);
    writeRadial(out, "glass", bulb::glassFill());
    writeRadial(out, "highlight", bulb::highlightFill());
    writeLinear(out, "cap", bulb::capFill());
    out << "  </defs>\n";

    // The circle has the gradient's own radius, so the last stop falls exactly on its edge.
    out << "  <circle cx=\"" << num(halo.centre.x()) << "\" cy=\"" << num(halo.centre.y())
        << "\" r=\"" << num(halo.radius) << "\" fill=\"url(#glow)\"/>\n";
    out << "  <path d=\"" << pathData(bulb::glassOutline()) << "\" fill=\"url(#glass)\" stroke=\""
        << bulb::glassEdge().name() << "\" stroke-width=\"" << num(bulb::glassEdgeWidth())
        << "\" stroke-linejoin=\"round\"/>\n";
    out << "  <polyline points=\"" << polylinePoints(bulb::filament()) << "\" fill=\"none\" stroke=\""
        << bulb::filamentColour().name() << "\" stroke-width=\"" << num(bulb::filamentWidth())
        << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    // The rotation names the ellipse's centre as its pivot; without it the ellipse would swing
    // around the origin.
    out << "  <ellipse cx=\"" << num(spot.centre.x()) << "\" cy=\"" << num(spot.centre.y())
        << "\" rx=\"" << num(spot.radiusX) << "\" ry=\"" << num(spot.radiusY)
        << "\" transform=\"rotate(" << num(spot.rotationDegrees) << ' ' << point(spot.centre)
        << ")\" fill=\"url(#highlight)\"/>\n";

    const QString capStyle = QLatin1String("fill=\"url(#cap)\" stroke=\"") + bulb::capEdge().name()
                             + QLatin1String("\" stroke-width=\"0.8\"");
    // The bands share one gradient in drawing coordinates, so the shading runs on from band to
    // band instead of restarting in each.
    for (const QRectF& band : bulb::capBands())
        writeRoundedRect(out, band, bulb::capBandRounding(), capStyle);
    writeRoundedRect(out, bulb::contact(), 2.0,
                     QLatin1String("fill=\"") + bulb::contactColour().name() + QLatin1Char('"'));
    out << "</svg>\n";
    out.flush();
    return text.toUtf8();
}

} // namespace ostrel::artwork
