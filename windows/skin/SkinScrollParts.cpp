// The memo's scroll bar: groove, thumb and the two arrow buttons.
#include "windows/skin/SkinColors.h"
#include "windows/skin/SkinPaint.h"
#include "windows/skin/SkinShapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace SkinPaint {

using SkinShapes::Gloss;

namespace {

// Colours for both the thumb and the arrow buttons, so the two match in a given state. Focused
// shares the Normal look, and the shine of 0.0 for Disabled makes paintGlossy leave out its shine
// layer.
Gloss thumbGloss(SkinState state)
{
    switch (state) {
    case SkinState::Hover:
        return {QColor(0xfb, 0xfd, 0xff), QColor(0xd9, 0xe6, 0xf5), QColor(0xbd, 0xd1, 0xea),
                SkinColors::steel, 0.6};
    case SkinState::Pressed:
        return {QColor(0xc6, 0xd7, 0xee), QColor(0xa9, 0xc2, 0xe3), QColor(0x95, 0xb3, 0xdb),
                SkinColors::steelDark, 0.3};
    case SkinState::Disabled:
        return {QColor(0xee, 0xf0, 0xf3), QColor(0xe4, 0xe7, 0xeb), QColor(0xdc, 0xe0, 0xe5),
                QColor(0xbb, 0xc2, 0xcc), 0.0};
    case SkinState::Normal:
    case SkinState::Focused:
        break;
    }
    return {QColor(0xf8, 0xfa, 0xfd), QColor(0xdf, 0xe7, 0xf1), QColor(0xc8, 0xd5, 0xe6), SkinColors::line, 0.55};
}

// Gloss runs top to bottom; across a vertical bar it must run left to right,
// so the painter is turned a quarter and the body drawn on its side.
void paintAcross(QPainter& painter, const QRect& rect, bool horizontal, qreal radius, const Gloss& gloss)
{
    if (horizontal) {
        SkinShapes::paintGlossy(painter, rect, radius, gloss);
        return;
    }
    // After the turn, local x runs up the bar and local y runs to the right, so the gloss's top
    // colour lands on the left edge. A rect at (10, 20) of 16 by 100 moves the origin to (10,
    // 120), and the 100 by 16 body then covers x 10 to 26 and y 20 to 120. The + 1 is needed
    // because QRect::bottom() is the last row inside the rectangle.
    painter.save();
    painter.translate(rect.left(), rect.bottom() + 1);
    painter.rotate(-90);
    SkinShapes::paintGlossy(painter, QRect(0, 0, rect.height(), rect.width()), radius, gloss);
    painter.restore();
}

} // namespace

void arrow(QPainter& painter, const QRect& rect, Arrow direction, const QColor& color)
{
    // Going through QRectF gives the true centre; QRect::center() would round an even-sized button
    // to one side.
    const QPointF c = QRectF(rect).center();
    // Half the length of the triangle's base; its height equals s. An 18-pixel button gives s = 4,
    // a triangle 8 by 4, and below 9 pixels the minimum of 2 keeps the glyph visible.
    const qreal s = std::max<qreal>(2.0, std::min(rect.width(), rect.height()) / 4.5);
    QPolygonF tri;
    switch (direction) {
    case Arrow::Up:
        tri << QPointF(c.x() - s, c.y() + s / 2) << QPointF(c.x() + s, c.y() + s / 2) << QPointF(c.x(), c.y() - s / 2);
        break;
    case Arrow::Down:
        tri << QPointF(c.x() - s, c.y() - s / 2) << QPointF(c.x() + s, c.y() - s / 2) << QPointF(c.x(), c.y() + s / 2);
        break;
    case Arrow::Left:
        tri << QPointF(c.x() + s / 2, c.y() - s) << QPointF(c.x() + s / 2, c.y() + s) << QPointF(c.x() - s / 2, c.y());
        break;
    case Arrow::Right:
        tri << QPointF(c.x() - s / 2, c.y() - s) << QPointF(c.x() - s / 2, c.y() + s) << QPointF(c.x() + s / 2, c.y());
        break;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(tri);
    painter.restore();
}

void scrollGroove(QPainter& painter, const QRect& rect, bool horizontal)
{
    // The gradient runs across the bar, darker at the top or left edge.
    QLinearGradient fill(rect.topLeft(), horizontal ? rect.bottomLeft() : rect.topRight());
    fill.setColorAt(0.0, QColor(0xd9, 0xe0, 0xea));
    fill.setColorAt(1.0, QColor(0xf0, 0xf3, 0xf7));
    painter.fillRect(rect, fill);
}

void scrollThumb(QPainter& painter, const QRect& rect, bool horizontal, SkinState state)
{
    if (rect.isEmpty())
        return;
    // Trims a pixel off both long sides, so the groove shows beside the thumb.
    const QRect body = horizontal ? rect.adjusted(0, 1, 0, -1) : rect.adjusted(1, 0, -1, 0);
    paintAcross(painter, body, horizontal, 3, thumbGloss(state));

    // Three engraved grip lines in the middle, if the thumb is long enough to hold them.
    const int length = horizontal ? body.width() : body.height();
    // The lines sit 3 pixels apart and are 2 thick, 8 pixels in all, so a 14-pixel thumb keeps 3
    // free at either end.
    if (length < 14 || state == SkinState::Disabled)
        return;
    const QPoint c = body.center();
    for (int i = -1; i <= 1; ++i) {
        const int d = i * 3;
        if (horizontal)
            SkinShapes::paintEtchedLine(painter, c.x() + d, body.top() + 4, c.x() + d, body.bottom() - 4);
        else
            SkinShapes::paintEtchedLine(painter, body.left() + 4, c.y() + d, body.right() - 4, c.y() + d);
    }
}

void scrollButton(QPainter& painter, const QRect& rect, Arrow direction, SkinState state)
{
    const bool horizontal = direction == Arrow::Left || direction == Arrow::Right;
    // The body is inset by a pixel all round while the arrow uses the full rect; both share one
    // centre, so the glyph stays in the middle.
    paintAcross(painter, rect.adjusted(1, 1, -1, -1), horizontal, 2, thumbGloss(state));
    const QColor glyph = state == SkinState::Disabled ? SkinColors::textDisabled : SkinColors::steelDeep;
    arrow(painter, rect, direction, glyph);
}

} // namespace SkinPaint
