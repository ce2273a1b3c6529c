/*
 * Paints the game pad from vector shapes at fixed logical positions; the scale only changes how
 * many pixels they cover. paintPad() sets up the canvas and calls the part painters from back to
 * front, the shell first and the controls on top. The painter is shared, so each part sets the pen
 * and brush it needs and does not count on what the previous one left.
 */
#include "PadPainter.h"

#include "Canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ostrel::artwork {

namespace {

const QColor kBlue(0x1e, 0x6a, 0xd8);
const QColor kOutline(0x7d, 0x87, 0x96);

// A wide bar with a rounded grip hanging from each end.
QPainterPath bodyShape()
{
    // The corner radius of 23 is half the bar's height of 46, so its ends are half circles. The
    // grips are centred at 31 and 97, mirrored about x = 64, the middle of the canvas.
    QPainterPath bar;
    bar.addRoundedRect(QRectF(10, 34, 108, 46), 23, 23);
    QPainterPath grips;
    grips.addEllipse(QPointF(31, 78), 20, 25);
    grips.addEllipse(QPointF(97, 78), 20, 25);
    // Merged into a single outline, so the stroke does not run across the shell where bar and
    // grips overlap.
    return bar.united(grips).simplified();
}

void paintBody(QPainter& painter, const QPainterPath& body)
{
    // A stacked, slightly offset shadow gives a soft edge without a blur filter.
    painter.setPen(Qt::NoPen);
    // The copies sit 4.5, 3 and 1.5 units down. Their faint blacks add up where they overlap, so
    // the shadow is darkest next to the body and thins out below.
    for (int step = 3; step >= 1; --step) {
        painter.setBrush(QColor(0, 0, 0, 22));
        painter.drawPath(body.translated(0, 1.5 * step));
    }

    // The gradient spans y 30 to 104, just beyond the body's own 34 to 103.
    QLinearGradient plastic(0, 30, 0, 104);
    plastic.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    plastic.setColorAt(0.55, QColor(0xf3, 0xf5, 0xf8));
    plastic.setColorAt(1.0, QColor(0xc9, 0xcf, 0xd8));
    painter.setPen(QPen(kOutline, 1.4));
    painter.setBrush(plastic);
    painter.drawPath(body);

    // Gloss along the top of the bar.
    QPainterPath gloss;
    gloss.addRoundedRect(QRectF(20, 37, 88, 16), 8, 8);
    QLinearGradient shine(0, 37, 0, 53);
    shine.setColorAt(0.0, QColor(255, 255, 255, 255));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawPath(gloss);
}

// Runs from the top to the bottom of the given box, so a shape of any height gets the full range
// from light to dark.
QLinearGradient blueFill(QRectF box)
{
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, kBlue.lighter(150));
    fill.setColorAt(1.0, kBlue.darker(135));
    return fill;
}

void paintDirectionPad(QPainter& painter, QPointF centre)
{
    constexpr qreal arm = 9.5;
    constexpr qreal width = 8.5;
    QPainterPath cross;
    cross.addRoundedRect(QRectF(centre.x() - arm, centre.y() - width / 2, 2 * arm, width), 2, 2);
    cross.addRoundedRect(QRectF(centre.x() - width / 2, centre.y() - arm, width, 2 * arm), 2, 2);
    // simplified() merges the two bars. Left as they are, the path's odd-even fill would leave a
    // hole where they cross.
    cross = cross.simplified();

    // A shallow well in the shell that the cross sits in.
    painter.setPen(QPen(QColor(0xb4, 0xbc, 0xc8), 1.0));
    painter.setBrush(QColor(0xe2, 0xe6, 0xec));
    // Drawn before the cross, with a radius of 13 that leaves a 3.5 unit rim beyond the arms.
    painter.drawEllipse(centre, arm + 3.5, arm + 3.5);

    painter.setPen(QPen(kBlue.darker(180), 1.0));
    painter.setBrush(blueFill(cross.boundingRect()));
    painter.drawPath(cross);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawEllipse(centre, 2.4, 2.4);
}

void paintRoundButton(QPainter& painter, QPointF centre, qreal radius)
{
    // The focal point lies up and to the left, about 0.64 of the radius from the centre, so it
    // stays inside the circle.
    QRadialGradient fill(centre, radius, centre + QPointF(-radius * 0.4, -radius * 0.5));
    fill.setColorAt(0.0, kBlue.lighter(190));
    fill.setColorAt(0.5, kBlue);
    fill.setColorAt(1.0, kBlue.darker(150));
    painter.setPen(QPen(kBlue.darker(190), 0.9));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 170));
    painter.drawEllipse(centre + QPointF(-radius * 0.3, -radius * 0.42), radius * 0.42,
                        radius * 0.26);
}

// Neighbouring centres are about 12 units apart and the buttons 10.4 across, which leaves a gap of
// about 1.6.
void paintActionButtons(QPainter& painter, QPointF centre)
{
    constexpr qreal spread = 8.5;
    constexpr qreal radius = 5.2;
    paintRoundButton(painter, centre + QPointF(0, -spread), radius);
    paintRoundButton(painter, centre + QPointF(spread, 0), radius);
    paintRoundButton(painter, centre + QPointF(0, spread), radius);
    paintRoundButton(painter, centre + QPointF(-spread, 0), radius);
}

void paintMenuButtons(QPainter& painter)
{
    // The pills cover x 52 to 62 and 66 to 76, evenly placed around the middle at 64.
    for (const qreal x : {52.0, 66.0}) {
        const QRectF pill(x, 58, 10, 4.5);
        painter.setPen(QPen(kBlue.darker(170), 0.8));
        painter.setBrush(blueFill(pill));
        painter.drawRoundedRect(pill, 2.25, 2.25);
    }
}

} // namespace

QImage paintPad(qreal scale)
{
    const Canvas canvas{QSize(128, 128), scale};
    QImage image = blankImage(canvas, QImage::Format_ARGB32_Premultiplied);
    QPainter painter;
    beginLogical(painter, image, canvas);
    paintBody(painter, bodyShape());
    paintDirectionPad(painter, QPointF(33, 61));
    paintActionButtons(painter, QPointF(95, 61));
    paintMenuButtons(painter);
    painter.end();
    return image;
}

} // namespace ostrel::artwork
