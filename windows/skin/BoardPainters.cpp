/*
 * Paints the playing board and its tiles with the caller's painter. tile() sends each tile to one
 * of two painters by its look, and both derive their insets from glowWidth(), so proportions
 * follow the tile's size. The state picks colours and effects but never the geometry, so a tile
 * keeps its place when hovered or pressed.
 */
#include "windows/skin/BoardPainters.h"

#include "windows/skin/Shading.h"

#include <QPainter>

#include <algorithm>

namespace ostrel::paint {

namespace {

// One twenty-fifth of the shorter side, kept within 2 to 8: a 100 by 150 tile gets 4, anything
// under 75 gets 2, and 200 or more gets 8.
int glowWidth(const QRect& rect)
{
    return std::clamp(std::min(rect.width(), rect.height()) / 25, 2, 8);
}

// The body gives up the glow's width on every side to leave room for the halo. The halo is painted
// first so that the body covers its inner part. A disabled tile has no halo but keeps the same
// body.
void inputTile(QPainter& painter, const QRect& rect, SkinState state)
{
    const int glow = glowWidth(rect);
    const QRect body = rect.adjusted(glow, glow, -glow, -glow);
    const qreal radius = std::min(body.width(), body.height()) * 0.09;

    switch (state) {
    case SkinState::Disabled:
        shading::paintGlossy(painter, body, radius, palette::inputTileDisabled);
        return;
    case SkinState::Pressed:
        shading::paintGlow(painter, body, radius, palette::withAlpha(palette::warm, 0.35f), std::max(1, glow / 2));
        shading::paintSunken(painter, body, radius, palette::inputTilePressed);
        return;
    case SkinState::Hover:
        shading::paintGlow(painter, body, radius, palette::withAlpha(palette::inputHalo, 0.95f), glow);
        shading::paintGlossy(painter, body, radius, palette::inputTileHover);
        return;
    case SkinState::Normal:
    case SkinState::Focused: // tiles never take the focus
        break;
    }
    shading::paintGlow(painter, body, radius, palette::withAlpha(palette::warm, 0.6f), glow);
    shading::paintGlossy(painter, body, radius, palette::inputTile);
}

void passiveTile(QPainter& painter, const QRect& rect, SkinState state)
{
    // Half the input tile's inset: on a 100-pixel tile 2 instead of 4, as no halo is drawn here.
    const int inset = glowWidth(rect) / 2;
    const QRect outer = rect.adjusted(inset, inset, -inset, -inset);
    const QRectF body = shading::crisp(outer);
    const qreal radius = std::min(body.width(), body.height()) * 0.05;
    shading::paintFlat(painter, outer, radius,
                       byState(state, palette::passiveTile, palette::passiveTileHover, palette::passiveTilePressed,
                               palette::passiveTileDisabled));

    // The clip, pen and render hint set below end with the matching restore().
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (state == SkinState::Disabled) {
        // Fine diagonal hatching: the board is switched off, not merely waiting.
        painter.setClipRect(body.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(palette::white(14), 1.0));
        // Each line runs down and to the left by the body's height, so starts must continue that
        // far past the right edge to reach the bottom right corner. A 90 by 90 body has a span of
        // 180 and gets 26 lines.
        const int span = int(body.width() + body.height());
        for (int d = 0; d < span; d += 7)
            painter.drawLine(QPointF(body.left() + d, body.top()), QPointF(body.left() + d - body.height(), body.bottom()));
    } else {
        painter.setPen(QPen(palette::white(state == SkinState::Pressed ? 10 : 22), 1.0));
        painter.setBrush(Qt::NoBrush);
        // Inset by one pixel, with the radius reduced by one to stay concentric with the body's
        // corners.
        painter.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
    painter.restore();
}

} // namespace

void tile(QPainter& painter, const QRect& rect, TileLook look, SkinState state)
{
    if (look == TileLook::Passive)
        passiveTile(painter, rect, state);
    else
        inputTile(painter, rect, state);
}

void board(QPainter& painter, const QRect& rect)
{
    shading::paintSunken(painter, rect, 3, palette::board);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette::white(70));
    // Lies on the last pixel row inside the rectangle and stops 3 pixels short of each side,
    // matching the corner radius above.
    painter.drawLine(rect.left() + 3, rect.bottom(), rect.right() - 3, rect.bottom());
    painter.restore();
}

} // namespace ostrel::paint
