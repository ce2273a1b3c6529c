/*
 * Paints one menu row and works out how large the row must be. draw() and size() rely on the same
 * columns: a gutter for the icon or tick, a gap, the text with its shortcut, and a strip for the
 * submenu arrow. A column changed in one has to change in the other, or texts get cut or run
 * together. Whatever follows a tab in the item's text is treated as the shortcut.
 */
#include "windows/skin/SkinMenuItem.h"

#include "windows/skin/SkinColors.h"
#include "windows/skin/SkinPaint.h"
#include "windows/skin/SkinShapes.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace SkinMenuItem {

namespace {

constexpr int kTextGap = 8;     // between the gutter and the text
constexpr int kArrowSpace = 16; // kept free on the right for a submenu arrow
constexpr int kShortcutGap = 24;

void drawCheck(QPainter& painter, const QRect& gutter, bool enabled)
{
    // Four pixels either side of the centre pixel make a 9 px square centred in the gutter.
    const QRect mark(gutter.center().x() - 4, gutter.center().y() - 4, 9, 9);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(enabled ? SkinColors::warmDeep : SkinColors::textDisabled, 2.0, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPolyline(QPolygonF{QPointF(mark.left(), mark.center().y()),
                                   QPointF(mark.center().x() - 1, mark.bottom()),
                                   QPointF(mark.right(), mark.top())});
    painter.restore();
}

} // namespace

void draw(const QStyle& style, const QStyleOptionMenuItem& item, QPainter& painter, const QWidget* widget)
{
    const QRect r = item.rect;
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        const int y = r.center().y();
        // The line starts past the gutter, so the icon column runs on unbroken between groups.
        SkinShapes::paintEtchedLine(painter, r.left() + kGutter + 4, y, r.right() - 4, y);
        return;
    }

    const bool enabled = item.state & QStyle::State_Enabled;
    // A disabled item can still be the current one, but it gets neither the highlight nor the
    // white ink.
    const bool selected = enabled && (item.state & QStyle::State_Selected);
    if (selected)
        SkinPaint::menuHighlight(painter, r.adjusted(2, 1, -2, -1));

    const QRect gutter(r.left(), r.top(), kGutter, r.height());
    if (!item.icon.isNull()) {
        // An icon takes the gutter for itself: a checked item that has one shows no tick.
        const QIcon::Mode mode = enabled ? (selected ? QIcon::Active : QIcon::Normal) : QIcon::Disabled;
        item.icon.paint(&painter, QRect(gutter.center().x() - 7, gutter.center().y() - 7, 16, 16), Qt::AlignCenter,
                        mode);
    } else if (item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked) {
        drawCheck(painter, gutter, enabled);
    }

    QColor ink = enabled ? SkinColors::text : SkinColors::textDisabled;
    if (selected)
        ink = Qt::white;
    painter.save();
    painter.setPen(ink);
    painter.setFont(item.font);
    const int mnemonic =
        style.styleHint(QStyle::SH_UnderlineShortcut, &item, widget) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    const int flags = Qt::AlignVCenter | Qt::TextSingleLine | mnemonic;
    const QString text = item.text;
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    // Label and shortcut share this rectangle, aligned to opposite sides. Nothing here stops them
    // overlapping; the gap comes from the width that size() asks for.
    const QRect textRect = r.adjusted(kGutter + kTextGap, 0, -kArrowSpace, 0);
    painter.drawText(textRect, flags | Qt::AlignLeft, tab < 0 ? text : text.left(tab));
    if (tab >= 0)
        painter.drawText(textRect, flags | Qt::AlignRight, text.mid(tab + 1));
    painter.restore();

    if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
        const QRect arrowRect(r.right() - kArrowSpace + 2, r.top(), kArrowSpace - 4, r.height());
        // The arrow uses the text's ink, so it turns white on the highlight and grey when
        // disabled.
        SkinPaint::arrow(painter, arrowRect, SkinPaint::Arrow::Right, ink);
    }
}

QSize size(const QStyleOptionMenuItem& item, const QSize& contentsSize)
{
    // Separators carry no text to measure, so they get a fixed low row.
    if (item.menuItemType == QStyleOptionMenuItem::Separator)
        return {kGutter + 16, 7};
    int width = contentsSize.width() + kGutter + kTextGap + kArrowSpace;
    // The menu measures the text without its shortcut, and the width it keeps
    // for shortcuts is not settled yet when it asks; make room for ours here.
    if (const qsizetype tab = item.text.indexOf(QLatin1Char('\t')); tab >= 0)
        width += kShortcutGap + std::max(item.reservedShortcutWidth,
                                         item.fontMetrics.horizontalAdvance(item.text.mid(tab + 1)));
    // Text gets 8 px of air in total, and no row is lower than 22 px: a 13 px font gives 21 and is
    // raised to 22, an 18 px one gives 26.
    const int height = std::max(22, std::max(contentsSize.height(), item.fontMetrics.height()) + 8);
    return {width, height};
}

} // namespace SkinMenuItem
