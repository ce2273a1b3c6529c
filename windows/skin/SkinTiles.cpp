// The two tile looks. SpeedButton says "your turn": warm, raised and glowing.
// WebButton is the look for watching: flat, cool and dim, so the lit orbs of
// the show stand out against it and the change to SpeedButton is unmistakable.
#include "windows/skin/SkinColors.h"
#include "windows/skin/SkinPaint.h"
#include "windows/skin/SkinShapes.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace SkinPaint {

using SkinShapes::Gloss;

namespace {

// Takes a 25th of the tile's shorter side and holds it between 2 and 8 pixels. A 200 by 150 tile
// gets 150 / 25 = 6, a 40-pixel one would get 1 and is raised to 2, and a 300-pixel one would get
// 12 and is cut to 8. Both looks measure their margin with it.
int glowWidth(const QRect& rect)
{
    return std::clamp(std::min(rect.width(), rect.height()) / 25, 2, 8);
}

void speedButton(QPainter& painter, const QRect& rect, SkinState state)
{
    const int glow = glowWidth(rect);
    // The body gives up the glow's width on each side so that the halo has room inside rect. With
    // a glow of 6, a 200 by 150 tile has a body of 188 by 138 and a corner radius of 138 * 0.09,
    // about 12.4.
    const QRect body = rect.adjusted(glow, glow, -glow, -glow);
    const qreal radius = std::min(body.width(), body.height()) * 0.09;

    // Disabled, Pressed and Hover paint themselves completely and return. Normal and Focused leave
    // the switch to share the painting below, and so would an enumerator added without a case of
    // its own.
    switch (state) {
    case SkinState::Disabled:
        // No halo is painted here, yet the body keeps the same inset, so the tile does not change
        // size when it is enabled.
        SkinShapes::paintGlossy(painter, body, radius,
                                Gloss{QColor(0xe3, 0xe5, 0xe9), QColor(0xd5, 0xd8, 0xdd), QColor(0xc9, 0xcc, 0xd2),
                                      QColor(0xa3, 0xa9, 0xb2), 0.15});
        return;
    case SkinState::Pressed: {
        QColor halo = SkinColors::warm;
        halo.setAlphaF(0.35f);
        // Pressing halves the halo, from 6 pixels to 3 for example. As in the other lit states it
        // goes down before the body, which then covers whatever reaches inside.
        SkinShapes::paintGlow(painter, body, radius, halo, std::max(1, glow / 2));
        SkinShapes::paintSunken(painter, body, radius, QColor(0xe8, 0xae, 0x52), QColor(0xfb, 0xe4, 0xb2),
                                QColor(0xb0, 0x62, 0x08));
        return;
    }
    case SkinState::Hover: {
        QColor halo(0xff, 0xb8, 0x3a);
        halo.setAlphaF(0.95f);
        SkinShapes::paintGlow(painter, body, radius, halo, glow);
        SkinShapes::paintGlossy(painter, body, radius,
                                Gloss{QColor(0xff, 0xfe, 0xfa), QColor(0xff, 0xf0, 0xcc), QColor(0xfa, 0xd4, 0x86),
                                      QColor(0xf0, 0x8a, 0x00), 0.7});
        return;
    }
    case SkinState::Normal:
    case SkinState::Focused:
        break;
    }
    QColor halo = SkinColors::warm;
    halo.setAlphaF(0.6f);
    SkinShapes::paintGlow(painter, body, radius, halo, glow);
    SkinShapes::paintGlossy(painter, body, radius,
                            Gloss{QColor(0xff, 0xfa, 0xf0), QColor(0xfd, 0xe6, 0xb6), QColor(0xf3, 0xc2, 0x68),
                                  QColor(0xd6, 0x86, 0x16), 0.6});
    if (state == SkinState::Focused)
        focusRing(painter, body.adjusted(4, 4, -4, -4));
}

struct FlatLook {
    QColor top;
    QColor bottom;
    QColor border;
};

// Pressed is the one state whose gradient runs from darker at the top to lighter at the bottom,
// which makes the tile look pushed in. Focused has the Normal colours; webButton tells it apart
// with a ring.
FlatLook webLook(SkinState state)
{
    switch (state) {
    case SkinState::Hover:
        return {QColor(0x4a, 0x5d, 0x79), QColor(0x3f, 0x50, 0x6a), QColor(0x6d, 0x85, 0xa8)};
    case SkinState::Pressed:
        return {QColor(0x25, 0x31, 0x42), QColor(0x2f, 0x3d, 0x52), QColor(0x1c, 0x25, 0x33)};
    case SkinState::Disabled:
        return {QColor(0x2b, 0x2e, 0x33), QColor(0x27, 0x2a, 0x2f), QColor(0x3b, 0x3f, 0x46)};
    case SkinState::Normal:
    case SkinState::Focused:
        break;
    }
    return {QColor(0x3a, 0x4a, 0x62), QColor(0x33, 0x42, 0x58), QColor(0x50, 0x63, 0x80)};
}

void webButton(QPainter& painter, const QRect& rect, SkinState state)
{
    // With no halo to make room for, half the margin is enough: a 200 by 150 tile is inset by 3
    // here, where speedButton insets it by 6.
    const int inset = glowWidth(rect) / 2;
    const QRectF body = SkinShapes::crisp(rect.adjusted(inset, inset, -inset, -inset));
    const qreal radius = std::min(body.width(), body.height()) * 0.05;
    const FlatLook look = webLook(state);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, look.top);
    fill.setColorAt(1.0, look.bottom);
    painter.setPen(QPen(look.border, 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, radius, radius);

    if (state == SkinState::Disabled) {
        // Fine diagonal hatching: the board is switched off, not merely waiting.
        painter.setClipRect(body.adjusted(1, 1, -1, -1));
        painter.setPen(QPen(QColor(255, 255, 255, 14), 1.0));
        // Each line drops from the top edge to the bottom while moving left by the body's height,
        // so it runs at 45 degrees. The starts must therefore go on past the right edge by that
        // height, or the lower right corner would stay bare. The clip cuts off what sticks out on
        // both sides.
        const int span = int(body.width() + body.height());
        for (int d = 0; d < span; d += 7)
            painter.drawLine(QPointF(body.left() + d, body.top()), QPointF(body.left() + d - body.height(), body.bottom()));
    } else {
        // A faint light line just inside the border, weaker while pressed. The fill brush is still
        // set at this point and has to be cleared, or the outline would fill the body a second
        // time.
        painter.setPen(QPen(QColor(255, 255, 255, state == SkinState::Pressed ? 10 : 22), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }
    // Drops the clip, pen, brush and antialiasing set above, so the focus ring and the caller's
    // later painting start from the painter as it was passed in.
    painter.restore();
    if (state == SkinState::Focused)
        focusRing(painter, body.toRect().adjusted(4, 4, -4, -4));
}

} // namespace

void tile(QPainter& painter, const QRect& rect, SkinSection look, SkinState state)
{
    if (look == SkinSection::WebButton)
        webButton(painter, rect, state);
    else
        speedButton(painter, rect, state);
}

} // namespace SkinPaint
