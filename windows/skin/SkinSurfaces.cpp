// Large surfaces: the window frame and caption strip, the board panel, the
// status bar, the menu bar and drop-down menus.
#include "windows/skin/SkinColors.h"
#include "windows/skin/SkinMetrics.h"
#include "windows/skin/SkinPaint.h"
#include "windows/skin/SkinShapes.h"

#include <QLinearGradient>
#include <QPainter>

namespace SkinPaint {

using SkinShapes::Gloss;
using SkinShapes::mix;

namespace {

// Moves a colour 45 percent of the way to a light grey. A red channel of 143 becomes 143 * 0.55 +
// 200 * 0.45, about 169.
QColor dimmed(const QColor& color, bool active)
{
    // An inactive window keeps its shape but loses some colour, like a cloud passing.
    return active ? color : mix(color, QColor(0xc8, 0xcc, 0xd2), 0.45);
}

} // namespace

// Leaves its own pen set on the painter; formFrame wraps the call in save and restore.
void titleStrip(QPainter& painter, const QRect& rect, bool active)
{
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0.0, dimmed(QColor(0xe8, 0xf1, 0xfb), active));
    // The two middle stops lie close together to give a glossy break: in a 25-pixel strip the
    // change takes about 1.5 pixels.
    fill.setColorAt(0.47, dimmed(QColor(0xc2, 0xd6, 0xef), active));
    fill.setColorAt(0.53, dimmed(QColor(0xa5, 0xc1, 0xe6), active));
    fill.setColorAt(1.0, dimmed(QColor(0xbb, 0xd1, 0xee), active));
    painter.fillRect(rect, fill);
    painter.setPen(dimmed(SkinColors::steel, active));
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}

// Works from the outside in, with later fills covering earlier ones: body, outline and highlight,
// caption strip, then the client area.
void formFrame(QPainter& painter, const QRect& rect, bool active)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int border = SkinMetrics::kBorder;
    QLinearGradient body(rect.topLeft(), rect.bottomLeft());
    body.setColorAt(0.0, dimmed(QColor(0x8f, 0xad, 0xd4), active));
    body.setColorAt(1.0, dimmed(QColor(0x56, 0x7a, 0xa8), active));
    painter.fillRect(rect, body);

    painter.setPen(dimmed(SkinColors::steelDeep, active));
    painter.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // so the -1 keeps the right and bottom edges inside rect.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(255, 255, 255, 90));
    painter.drawLine(rect.left() + 1, rect.top() + 1, rect.right() - 1, rect.top() + 1);
    painter.drawLine(rect.left() + 1, rect.top() + 1, rect.left() + 1, rect.bottom() - 1);

    // Starts below the outline and is one pixel shorter than the title bar height, so it ends on
    // the row directly above the client area.
    const QRect strip(rect.left() + 1, rect.top() + 1, rect.width() - 2, SkinMetrics::kTitleBarHeight - 1);
    titleStrip(painter, strip, active);

    // The dark inner line frames the client area as if it sat one step lower.
    const QRect client = rect.adjusted(border, SkinMetrics::kTitleBarHeight, -border, -border);
    painter.fillRect(client, SkinColors::face);
    painter.setPen(dimmed(SkinColors::steelDark, active));
    // Runs one pixel outside the client on all four sides, so the client widget doesn't cover it.
    // Its top edge replaces part of the line titleStrip drew along its last row.
    painter.drawRect(client.adjusted(-1, -1, 0, 0));
    painter.restore();
}

void panel(QPainter& painter, const QRect& rect)
{
    SkinShapes::paintSunken(painter, rect, 3, QColor(0x2c, 0x3b, 0x52), QColor(0x1b, 0x25, 0x35),
                            QColor(0x15, 0x1d, 0x2a));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(255, 255, 255, 70));
    // A faint light line over the bottom outline makes the lower lip catch the light. It stops 3
    // pixels short at both ends to stay clear of the rounded corners, whose radius is also 3.
    painter.drawLine(rect.left() + 3, rect.bottom(), rect.right() - 3, rect.bottom());
    painter.restore();
}

void statusBar(QPainter& painter, const QRect& rect)
{
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0.0, QColor(0xf0, 0xf3, 0xf8));
    fill.setColorAt(1.0, QColor(0xcf, 0xd8, 0xe4));
    painter.fillRect(rect, fill);
    // A dark row with a light one below it reads as a groove between the bar and the content
    // above.
    painter.setPen(SkinColors::etchDark);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.setPen(SkinColors::etchLight);
    painter.drawLine(rect.left(), rect.top() + 1, rect.right(), rect.top() + 1);
}

void statusItem(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // QRect edges are inclusive, so this leaves the last column and row of rect free as a gap to
    // the next item.
    const QRect r = rect.adjusted(0, 0, -1, -1);
    painter.setPen(SkinColors::etchDark);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Dark at the top and left, light at the bottom and right looks sunken. The light lines come
    // second and so own the two corners they share with the dark ones.
    painter.setPen(SkinColors::etchLight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.restore();
}

// The gradient and the bottom line depend on rect's top and bottom. A caller that paints one
// item's stretch passes the whole bar's rectangle, or the pieces wouldn't join up.
void menuBar(QPainter& painter, const QRect& rect)
{
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0.0, QColor(0xfb, 0xfc, 0xfe));
    fill.setColorAt(1.0, QColor(0xe1, 0xe7, 0xf0));
    painter.fillRect(rect, fill);
    painter.setPen(QColor(0xb7, 0xc3, 0xd3));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void menuBarItem(QPainter& painter, const QRect& rect, bool open)
{
    // The inset leaves the line along the bottom of the bar visible and puts 2 pixels between
    // pills of adjoining items.
    const QRect pill = rect.adjusted(1, 2, -1, -2);
    if (open) {
        SkinShapes::paintSunken(painter, pill, 3, QColor(0xbf, 0xd1, 0xea), QColor(0xdf, 0xe9, 0xf6),
                                QColor(0x7f, 0x9c, 0xc2));
    } else {
        SkinShapes::paintGlossy(painter, pill, 3,
                                Gloss{QColor(0xf6, 0xf9, 0xfd), QColor(0xdc, 0xe8, 0xf6), QColor(0xc6, 0xd9, 0xf0),
                                      QColor(0x8f, 0xa9, 0xcb), 0.6});
    }
}

void menuPanel(QPainter& painter, const QRect& rect, int gutter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, QColor(0xfb, 0xfc, 0xfe));
    const QRect strip(rect.left(), rect.top(), gutter, rect.height());
    QLinearGradient side(strip.topLeft(), strip.topRight());
    side.setColorAt(0.0, QColor(0xee, 0xf2, 0xf8));
    side.setColorAt(1.0, QColor(0xdb, 0xe3, 0xee));
    painter.fillRect(strip, side);
    painter.setPen(QColor(0xc9, 0xd3, 0xe0));
    // The divider takes the last column of the gutter, and its light twin the first column after
    // it. With rect starting at 0 and a gutter of 24 they are columns 23 and 24.
    painter.drawLine(strip.right(), rect.top(), strip.right(), rect.bottom());
    painter.setPen(SkinColors::etchLight);
    painter.drawLine(strip.right() + 1, rect.top(), strip.right() + 1, rect.bottom());
    painter.setPen(SkinColors::line);
    // The outline comes last so that it covers the ends of the divider and the edges of the gutter
    // shading.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

// Fills rect right up to its edges, so any margin to the menu's border has to be taken off by the
// caller.
void menuHighlight(QPainter& painter, const QRect& rect)
{
    SkinShapes::paintGlossy(painter, rect, 3,
                            Gloss{QColor(0xa9, 0xc3, 0xe4), QColor(0x7c, 0x9f, 0xcd), QColor(0x5f, 0x85, 0xb8),
                                  QColor(0x4b, 0x6e, 0x9e), 0.45});
}

} // namespace SkinPaint
