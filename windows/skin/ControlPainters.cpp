/*
 * Paints single controls onto a QPainter from a rectangle, a SkinState and a few flags, keeping
 * nothing between calls. Bodies go through the shared routines in shading with colours from
 * palette; a painter then lays its own details, such as rings, arrows or grip lines, on top, so
 * the order of drawing matters. Skin picks the rectangles and states and draws the text
 * afterwards. statusBar and menuBar leave their last pen set on the painter, while the other
 * painters put back the pens they change.
 */
#include "windows/skin/ControlPainters.h"

#include "windows/skin/Shading.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>

namespace ostrel::paint {

using palette::Gloss;

namespace {

// Shared by the thumb and both arrow buttons, so the parts of one scroll bar look alike in the
// same state.
const Gloss& thumbGloss(SkinState state)
{
    return byState(state, palette::scrollThumb, palette::scrollThumbHover, palette::scrollThumbPressed,
                   palette::scrollThumbDisabled);
}

// Gloss runs top to bottom; across a vertical bar it must run left to right,
// so the painter is turned a quarter and the body drawn on its side.
void paintAcross(QPainter& painter, const QRect& rect, qreal radius, const Gloss& gloss)
{
    // After the turn, local x runs up the screen and local y runs right, so the gloss's top colour
    // lands on the left edge, and width and height swap. The origin has to be the lower left
    // corner; QRect::bottom() is the last row inside, hence the + 1. For a rect at (1, 10), 14
    // wide and 40 high, the origin is (1, 50) and the local corner (40, 14) falls on (15, 10), the
    // upper right.
    painter.save();
    painter.translate(rect.left(), rect.bottom() + 1);
    painter.rotate(-90);
    shading::paintGlossy(painter, QRect(0, 0, rect.height(), rect.width()), radius, gloss);
    painter.restore();
}

} // namespace

void button(QPainter& painter, const QRect& rect, SkinState state, bool isDefault)
{
    const QRectF body = rect;
    // Low buttons get tighter corners: a height of 9 gives a radius of 3, a height of 12 or more
    // the full 4.
    const qreal radius = std::min<qreal>(4.0, body.height() / 3.0);
    Gloss gloss = byState(state, palette::button, palette::buttonHover, palette::buttonPressed, palette::buttonDisabled);
    // A hovered default button keeps the border of the hover gloss, and only the inner ring below
    // still marks it as default.
    if (isDefault && state != SkinState::Disabled && state != SkinState::Hover)
        gloss.border = palette::steelDark;
    shading::paintGlossy(painter, body, radius, gloss);

    if (isDefault && state != SkinState::Disabled) {
        // The default button carries a second, steel-blue ring inside its outline.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette::withAlpha(palette::steel, state == SkinState::Pressed ? 120 : 170), 1.0));
        painter.setBrush(Qt::NoBrush);
        // One pixel inside the outline that paintGlossy drew; the radius shrinks by the same pixel
        // so that the two curves stay parallel.
        painter.drawRoundedRect(shading::crisp(body.adjusted(1, 1, -1, -1)), radius - 1, radius - 1);
        painter.restore();
    }
    if (state == SkinState::Hover) {
        // A thin warm line under the shine, where a lit edge would be.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette::withAlpha(palette::warm, 110), 1.0));
        // In a body 23 pixels high the line lies at y = 20.5, the centre of row 20. paintGlossy
        // has put the outline in row 22 and the rim in row 21, so the line covers neither.
        const QRectF bottom = body.adjusted(3, 0, -3, -2);
        painter.drawLine(QPointF(bottom.left(), bottom.bottom() - 0.5), QPointF(bottom.right(), bottom.bottom() - 0.5));
        painter.restore();
    }
}

// Draws the dotted outline alone: without NoBrush, a brush left on the painter would fill over the
// control's face.
void focusRing(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette::withAlpha(palette::steel, 150), 1.0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(shading::crisp(rect), 2, 2);
    painter.restore();
}

void radio(QPainter& painter, const QRect& rect, SkinState state, bool checked)
{
    // The circle takes the shorter side and is centred along the longer one: in a rect of 20 by 13
    // it is 13 across and starts 3.5 pixels in.
    const int side = std::min(rect.width(), rect.height());
    const QRectF dot(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF well = shading::crisp(dot);
    painter.setPen(QPen(state == SkinState::Hover ? palette::warmDeep : palette::lineDark, 1.0));
    painter.setBrush(shading::verticalGradient(
        well, {state == SkinState::Pressed ? palette::radioWellPressed : palette::radioWell, palette::field}));
    painter.drawEllipse(well);

    if (state == SkinState::Hover) {
        painter.setPen(QPen(palette::withAlpha(palette::warm, 120), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(well.adjusted(1, 1, -1, -1));
    }

    if (checked) {
        // The mark is a small glossy amber bead.
        const qreal inset = side * 0.28;
        // For a side of 13 the inset is 3.64, which leaves a bead 5.72 pixels wide.
        const QRectF bead = dot.adjusted(inset, inset, -inset, -inset);
        // The highlight sits up and to the left of the bead's centre. The lower right rim is about
        // 0.82 of the width away from it, past the gradient's radius of 0.75, and there the last
        // colour simply continues.
        QRadialGradient glow(bead.center() - QPointF(bead.width() * 0.2, bead.height() * 0.25), bead.width() * 0.75);
        glow.setColorAt(0.0, palette::warmLight);
        glow.setColorAt(0.55, palette::warm);
        glow.setColorAt(1.0, palette::warmDeep);
        painter.setPen(QPen(palette::beadRim, 0.8));
        painter.setBrush(glow);
        painter.drawEllipse(bead);
    }
    painter.restore();
}

void groupFrame(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Gives up one column at the right and one row at the bottom, so the light copy shifted by (1,
    // 1) still ends inside rect.
    const QRectF outer = shading::crisp(QRectF(rect).adjusted(0, 0, -1, -1));
    // Engraved outline: a light copy one pixel down and right of the dark one.
    painter.setBrush(shading::verticalGradient(outer, {palette::white(110), palette::white(25)}));
    painter.setPen(QPen(palette::etchLight, 1.0));
    painter.drawRoundedRect(outer.translated(1, 1), 5, 5);
    // The translucent fill belongs to the light pass; a brush kept for the dark one would lay it
    // down a second time, over the light line as well.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette::etchDark, 1.0));
    painter.drawRoundedRect(outer, 5, 5);
    painter.restore();
}

void gaugeGroove(QPainter& painter, const QRect& rect)
{
    shading::paintSunken(painter, rect, 3, palette::gaugeGroove);
}

void gaugeFill(QPainter& painter, const QRect& rect)
{
    // The width follows the progress, so it can be too small to hold an outlined body; slivers
    // under 2 pixels are left out.
    if (rect.width() < 2 || rect.height() < 2)
        return;
    // Half the width caps the radius: a fill 3 pixels wide gets 1.5, and from 5 pixels on it is
    // the full 2.5.
    const qreal radius = std::min<qreal>(2.5, rect.width() / 2.0);
    shading::paintGlossy(painter, rect, radius, palette::gaugeFill);
}

void editFrame(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = shading::crisp(rect);
    painter.setPen(QPen(palette::steel, 1.0));
    // The field colour fills the whole frame, so the frame has to be painted before anything shown
    // inside it.
    painter.setBrush(palette::field);
    painter.drawRoundedRect(outer, 2, 2);
    // A faint shadow line inside the top edge sets the field into the dialog.
    painter.setPen(QPen(palette::shadow(28), 1.0));
    // Starts and stops 2 pixels in, clear of the rounded corners.
    painter.drawLine(QPointF(outer.left() + 2, outer.top() + 1), QPointF(outer.right() - 2, outer.top() + 1));
    painter.restore();
}

void scrollGroove(QPainter& painter, const QRect& rect)
{
    // Runs left to right, across the bar, in the same direction as the turned gloss of the thumb
    // and the buttons.
    QLinearGradient fill(rect.topLeft(), rect.topRight());
    fill.setColorAt(0.0, palette::scrollGroove[0]);
    fill.setColorAt(1.0, palette::scrollGroove[1]);
    painter.fillRect(rect, fill);
    painter.save();
    painter.setPen(palette::scrollEdge);
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.restore();
}

void scrollThumb(QPainter& painter, const QRect& rect, SkinState state)
{
    if (rect.isEmpty())
        return;
    // Leaves one column of groove showing on either side of the thumb.
    const QRect body = rect.adjusted(1, 0, -1, 0);
    paintAcross(painter, body, 3, thumbGloss(state));

    // Three engraved grip lines in the middle, if the thumb is long enough to hold them.
    if (body.height() < 14 || state == SkinState::Disabled)
        return;
    // Each line takes two rows, so the three cover 8 rows, from c.y() - 3 to c.y() + 4. In the
    // shortest body that gets them, 14 high, 3 rows stay free above and below.
    const QPoint c = body.center();
    for (int d = -3; d <= 3; d += 3)
        shading::paintEtchedLine(painter, body.left() + 4, body.right() - 4, c.y() + d);
}

void scrollButton(QPainter& painter, const QRect& rect, bool up, SkinState state)
{
    paintAcross(painter, rect.adjusted(1, 1, -1, -1), 2, thumbGloss(state));
    // QRectF gives the true centre, 8.0 for 16 pixels from 0, where QRect::center() would round
    // down to 7.
    const QPointF c = QRectF(rect).center();
    const qreal s = std::max<qreal>(2.0, std::min(rect.width(), rect.height()) / 4.5);
    // The sign of tip flips the triangle. y grows downwards, so for up the base lies s / 2 below
    // the centre and the point s / 2 above it; a 16-pixel button has an s of about 3.56.
    const qreal tip = up ? -s / 2 : s / 2;
    const QPolygonF arrow{QPointF(c.x() - s, c.y() - tip), QPointF(c.x() + s, c.y() - tip), QPointF(c.x(), c.y() + tip)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(state == SkinState::Disabled ? palette::textDisabled : palette::steelDeep);
    painter.drawPolygon(arrow);
    painter.restore();
}

void statusBar(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, shading::verticalGradient(rect, {palette::statusStops[0], palette::statusStops[1]}));
    painter.setPen(palette::etchDark);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.setPen(palette::etchLight);
    painter.drawLine(rect.left(), rect.top() + 1, rect.right(), rect.top() + 1);
}

void statusItem(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect r = rect.adjusted(0, 0, -1, -1);
    painter.setPen(palette::etchDark);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Dark at the top and left with light at the bottom and right reads as sunken. The light lines
    // come second and so own the two corners they share with the dark ones.
    painter.setPen(palette::etchLight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.restore();
}

void menuBar(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, shading::verticalGradient(rect, {palette::menuBarStops[0], palette::menuBarStops[1]}));
    painter.setPen(palette::menuBarEdge);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void menuBarItem(QPainter& painter, const QRect& rect, bool open)
{
    // Leaves a margin of the bar visible around the pill. An open item looks pressed in, one that
    // is merely hot looks raised.
    const QRect pill = rect.adjusted(1, 2, -1, -2);
    if (open)
        shading::paintSunken(painter, pill, 3, palette::menuBarItemOpen);
    else
        shading::paintGlossy(painter, pill, 3, palette::menuBarItemHot);
}

void menuPanel(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, palette::menuPanel);
    const QRect strip(rect.left(), rect.top(), kMenuGutter, rect.height());
    QLinearGradient side(strip.topLeft(), strip.topRight());
    side.setColorAt(0.0, palette::menuGutterStops[0]);
    side.setColorAt(1.0, palette::menuGutterStops[1]);
    painter.fillRect(strip, side);
    painter.setPen(palette::menuGutterEdge);
    // The dark line takes the gutter's last column and its light partner the first column beyond
    // it, 23 and 24 pixels from the left.
    painter.drawLine(strip.right(), rect.top(), strip.right(), rect.bottom());
    painter.setPen(palette::etchLight);
    painter.drawLine(strip.right() + 1, rect.top(), strip.right() + 1, rect.bottom());
    painter.restore();
    // Comes last so that the border covers the edges of the fills and the ends of the gutter's
    // lines.
    menuFrame(painter, rect);
}

void menuFrame(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette::line);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size; shrinking it
    // keeps the right and bottom lines inside rect.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void separator(QPainter& painter, const QRect& rect)
{
    // Centres the two rows of the line: in a height of 10 they are rows 4 and 5.
    shading::paintEtchedLine(painter, rect.left(), rect.right(), rect.top() + (rect.height() - 2) / 2);
}

void menuSeparator(QPainter& painter, const QRect& rect)
{
    // Starts 4 pixels past the gutter, so the gutter's vertical edge runs on unbroken beside it.
    shading::paintEtchedLine(painter, rect.left() + kMenuGutter + 4, rect.right() - 4, rect.center().y());
}

void menuCheck(QPainter& painter, const QRect& row, bool enabled)
{
    const QPoint c = QRect(row.left(), row.top(), kMenuGutter, row.height()).center();
    // In a row 22 high at (0, 0) the gutter's centre is (11, 10), and the tick runs from (7, 10)
    // down to (10, 14) and up to (15, 6).
    const QRect mark(c.x() - 4, c.y() - 4, 9, 9);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(enabled ? palette::warmDeep : palette::textDisabled, 2.0, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{QPointF(mark.left(), mark.center().y()), QPointF(mark.center().x() - 1, mark.bottom()),
                                   QPointF(mark.right(), mark.top())});
    painter.restore();
}

void menuHighlight(QPainter& painter, const QRect& rect)
{
    shading::paintGlossy(painter, rect, 3, palette::menuHighlight);
}

} // namespace ostrel::paint
