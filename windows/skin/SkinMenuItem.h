#pragma once

#include <QSize>

class QPainter;
class QStyle;
class QStyleOptionMenuItem;
class QWidget;

// One row of a drop-down menu: a separator, or an entry with its icon or
// check mark in the left gutter, its text, its shortcut and a submenu arrow.
namespace SkinMenuItem {

inline constexpr int kGutter = 24;

void draw(const QStyle& style, const QStyleOptionMenuItem& item, QPainter& painter, const QWidget* widget);
QSize size(const QStyleOptionMenuItem& item, const QSize& contentsSize);

} // namespace SkinMenuItem
