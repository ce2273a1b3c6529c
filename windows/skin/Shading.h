#pragma once

#include "windows/skin/Palette.h"

#include <QLinearGradient>
#include <QRectF>

#include <initializer_list>

class QPainter;

// The few ways of shading a shape that every painter is built from, so that
// bevels, gloss and outlines look the same on a 13-pixel radio button and a
// 200-pixel tile.
namespace ostrel::shading {

// A raised, glossy body: the gloss's gradient, a soft shine over the upper
// half, a white inner edge and the outline.
void paintGlossy(QPainter& painter, const QRectF& rect, qreal radius, const palette::Gloss& gloss);

// A flat body: the well's two-stop gradient inside its outline.
void paintFlat(QPainter& painter, const QRectF& rect, qreal radius, const palette::Well& well);

// A recessed well: a flat body, darker at the top where the shadow falls.
void paintSunken(QPainter& painter, const QRectF& rect, qreal radius, const palette::Well& well);

// A soft halo of `width` pixels around `rect`, fading outwards.
void paintGlow(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, int width);

// A two-pixel engraved line from x1 to x2, dark at y and light below.
void paintEtchedLine(QPainter& painter, int x1, int x2, int y);

// A gradient from the top of `rect` to its bottom through `stops`, evenly
// spaced; a QRect's bottom is its last row of pixels.
QLinearGradient verticalGradient(const QRectF& rect, std::initializer_list<QColor> stops);
QLinearGradient verticalGradient(const QRect& rect, std::initializer_list<QColor> stops);

// The rectangle inset by half a pixel so one-pixel outlines land on pixel centres.
QRectF crisp(const QRectF& rect);

} // namespace ostrel::shading
