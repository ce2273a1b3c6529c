/*
 * Declares the functions that put the pieces of the skin on a QPainter. They take a rectangle and
 * an already resolved look, not a widget or a style option, so the caller works out geometry,
 * hover and focus first and then paints from back to front.
 */
#pragma once

#include "windows/skin/SkinSection.h"
#include "windows/skin/SkinState.h"

#include <QColor>
#include <QRect>

class QPainter;

// The skin's own painters, one per piece the style and the frame widgets draw.
// They sit behind paintSection and Skin; windows use those instead.
namespace SkinPaint {

// Covers all of rect, client area included, so whatever belongs inside the frame has to be painted
// afterwards.
void formFrame(QPainter& painter, const QRect& rect, bool active);
void titleStrip(QPainter& painter, const QRect& rect, bool active);
void panel(QPainter& painter, const QRect& rect);
void statusBar(QPainter& painter, const QRect& rect);
void statusItem(QPainter& painter, const QRect& rect);

void button(QPainter& painter, const QRect& rect, SkinState state, bool isDefault);
void toolButton(QPainter& painter, const QRect& rect, SkinState state);
void radio(QPainter& painter, const QRect& rect, SkinState state, bool checked);
void groupFrame(QPainter& painter, const QRect& rect);
void gaugeGroove(QPainter& painter, const QRect& rect);
void gaugeFill(QPainter& painter, const QRect& rect, bool enabled);
void editFrame(QPainter& painter, const QRect& rect, SkinState state);
void focusRing(QPainter& painter, const QRect& rect);

void tile(QPainter& painter, const QRect& rect, SkinSection look, SkinState state);

void menuBar(QPainter& painter, const QRect& rect);
void menuBarItem(QPainter& painter, const QRect& rect, bool open);
// gutter is the width in pixels of the shaded strip down the left side.
void menuPanel(QPainter& painter, const QRect& rect, int gutter);
void menuHighlight(QPainter& painter, const QRect& rect);

enum class Arrow { Up, Down, Left, Right };
void arrow(QPainter& painter, const QRect& rect, Arrow direction, const QColor& color);
void scrollGroove(QPainter& painter, const QRect& rect, bool horizontal);
void scrollThumb(QPainter& painter, const QRect& rect, bool horizontal, SkinState state);
// The bar's orientation follows from direction: Left and Right mean horizontal.
void scrollButton(QPainter& painter, const QRect& rect, Arrow direction, SkinState state);

} // namespace SkinPaint
