#pragma once

#include "windows/skin/SkinState.h"

#include <QRect>

class QPainter;
class QString;

// The painters of the controls the windows show, each into a rectangle and
// from plain values; the style unpacks its options and calls these.
namespace ostrel::paint {

void button(QPainter& painter, const QRect& rect, SkinState state, bool isDefault);
void focusRing(QPainter& painter, const QRect& rect);
// The New game dialog's radio buttons, never disabled there.
void radio(QPainter& painter, const QRect& rect, SkinState state, bool checked);
void groupFrame(QPainter& painter, const QRect& rect);
// The Result dialog's gauge, always enabled.
void gaugeGroove(QPainter& painter, const QRect& rect);
void gaugeFill(QPainter& painter, const QRect& rect);
// The About box's sunken memo.
void editFrame(QPainter& painter, const QRect& rect);
// An engraved line across the middle of `rect`, two pixels high: the
// separator under the board and above the Result dialog's buttons.
void separator(QPainter& painter, const QRect& rect);

// The memo's vertical scroll bar.
void scrollGroove(QPainter& painter, const QRect& rect);
void scrollThumb(QPainter& painter, const QRect& rect, SkinState state);
void scrollButton(QPainter& painter, const QRect& rect, bool up, SkinState state);

void statusBar(QPainter& painter, const QRect& rect);
void statusItem(QPainter& painter, const QRect& rect);

void menuBar(QPainter& painter, const QRect& rect);
void menuBarItem(QPainter& painter, const QRect& rect, bool open);
inline constexpr int kMenuGutter = 24; // the strip down the left of a drop-down menu
void menuPanel(QPainter& painter, const QRect& rect);
void menuFrame(QPainter& painter, const QRect& rect);
void menuSeparator(QPainter& painter, const QRect& rect);
// The tick of a checked entry ("Звук"), in the gutter of its row.
void menuCheck(QPainter& painter, const QRect& row, bool enabled);
void menuHighlight(QPainter& painter, const QRect& rect);

} // namespace ostrel::paint
