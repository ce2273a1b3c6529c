// Push buttons, radio buttons, group frames, the gauge and the edit field.
#include "windows/skin/SkinColors.h"
#include "windows/skin/SkinPaint.h"
#include "windows/skin/SkinShapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace SkinPaint {

using SkinShapes::Gloss;
using SkinShapes::mix;

namespace {

// Focused shares the Normal gloss, so focus alone does not alter the body; its mark is a separate
// painter, focusRing(). The cases are listed without a default, which lets a compiler that checks
// enum switches point here when a state is added.
Gloss buttonGloss(SkinState state)
{
    switch (state) {
    case SkinState::Hover:
        // Hover warms the button a little; the accent is saved for the outline.
        return {QColor(0xff, 0xff, 0xff), QColor(0xf2, 0xf0, 0xea), QColor(0xdc, 0xdc, 0xd6),
                mix(SkinColors::warm, SkinColors::lineDark, 0.35), 0.65};
    case SkinState::Pressed:
        return {QColor(0xbf, 0xcb, 0xda), QColor(0xcf, 0xd9, 0xe5), QColor(0xe4, 0xea, 0xf1),
                SkinColors::lineDark, 0.15};
    case SkinState::Disabled:
        return {QColor(0xee, 0xf0, 0xf3), QColor(0xe6, 0xe9, 0xed), QColor(0xdf, 0xe2, 0xe7),
                QColor(0xb6, 0xbe, 0xc9), 0.0};
    case SkinState::Normal:
    case SkinState::Focused:
        break;
    }
    return {QColor(0xfd, 0xfe, 0xff), QColor(0xe6, 0xeb, 0xf2), QColor(0xcc, 0xd6, 0xe3),
            SkinColors::line, 0.55};
}

} // namespace

void button(QPainter& painter, const QRect& rect, SkinState state, bool isDefault)
{
    const QRectF body = rect;
    // Low buttons get tighter corners: at 9 px high the radius is 3, and from 12 px up it stays at
    // 4.
    const qreal radius = std::min<qreal>(4.0, body.height() / 3.0);
    Gloss gloss = buttonGloss(state);
    // Hover keeps its warm outline and Disabled its pale one even on the default button; in the
    // other states the default button gets the darker steel.
    if (isDefault && state != SkinState::Disabled && state != SkinState::Hover)
        gloss.border = SkinColors::steelDark;
    SkinShapes::paintGlossy(painter, body, radius, gloss);

    // Unlike the outline above, the ring stays on during Hover, so a hovered default button shows
    // a warm outline with steel inside it.
    if (isDefault && state != SkinState::Disabled) {
        // The default button carries a second, steel-blue ring inside its outline.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        QColor ring = SkinColors::steel;
        ring.setAlpha(state == SkinState::Pressed ? 120 : 170);
        painter.setPen(QPen(ring, 1.0));
        painter.setBrush(Qt::NoBrush);
        // One pixel in and one pixel less radius keeps the ring's corners parallel to those of the
        // outline.
        painter.drawRoundedRect(SkinShapes::crisp(body.adjusted(1, 1, -1, -1)), radius - 1, radius - 1);
        painter.restore();
    }
    if (state == SkinState::Hover) {
        // A thin warm line under the shine, where a lit edge would be.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        QColor glow = SkinColors::warm;
        glow.setAlpha(110);
        painter.setPen(QPen(glow, 1.0));
        // With a body 22 px high starting at 0, bottom lies at 20 and the line at 19.5. A
        // one-pixel pen then fills exactly row 19 and leaves two rows below it for the outline and
        // lower edge. The 3 px at each side keep the line out of the rounded corners.
        const QRectF bottom = body.adjusted(3, 0, -3, -2);
        painter.drawLine(QPointF(bottom.left(), bottom.bottom() - 0.5), QPointF(bottom.right(), bottom.bottom() - 0.5));
        painter.restore();
    }
}

void toolButton(QPainter& painter, const QRect& rect, SkinState state)
{
    // Small tool buttons are plain until touched, then take the button body.
    if (state == SkinState::Normal || state == SkinState::Disabled || state == SkinState::Focused)
        return;
    // Only Hover and Pressed get this far. Passing false for the default flag keeps the inner ring
    // off tool buttons.
    button(painter, rect, state, false);
}

void focusRing(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ring = SkinColors::steel;
    ring.setAlpha(150);
    QPen pen(ring, 1.0, Qt::DotLine);
    painter.setPen(pen);
    // The ring goes over content that is already painted, so a brush left over from the caller
    // must not fill it.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(SkinShapes::crisp(rect), 2, 2);
    painter.restore();
}

void radio(QPainter& painter, const QRect& rect, SkinState state, bool checked)
{
    const int side = std::min(rect.width(), rect.height());
    // The circle takes the shorter side and is centred along the longer one: a 16 by 13 rectangle
    // gives a 13 px circle starting 1.5 px from the left.
    const QRectF dot(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0, side, side);
    const bool enabled = state != SkinState::Disabled;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF well = SkinShapes::crisp(dot);
    // Dark at the top and light at the bottom makes the well look hollow, the reverse of a raised
    // button. Pressed only deepens the top colour.
    QLinearGradient fill(well.topLeft(), well.bottomLeft());
    if (enabled) {
        fill.setColorAt(0.0, state == SkinState::Pressed ? QColor(0xc9, 0xd4, 0xe2) : QColor(0xdd, 0xe4, 0xed));
        fill.setColorAt(1.0, Qt::white);
    } else {
        fill.setColorAt(0.0, QColor(0xe9, 0xec, 0xf0));
        fill.setColorAt(1.0, QColor(0xf4, 0xf5, 0xf7));
    }
    QColor border = enabled ? SkinColors::lineDark : QColor(0xb3, 0xbb, 0xc6);
    if (state == SkinState::Hover)
        border = SkinColors::warmDeep;
    painter.setPen(QPen(border, 1.0));
    painter.setBrush(fill);
    painter.drawEllipse(well);

    // Hover alone gets the warm border and this halo inside it; while the button is held down both
    // go back to the plain outline.
    if (state == SkinState::Hover) {
        QColor halo = SkinColors::warm;
        halo.setAlpha(120);
        painter.setPen(QPen(halo, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(well.adjusted(1, 1, -1, -1));
    }

    // The bead is drawn last so that it covers the well and the halo. For a 13 px circle the inset
    // is 3.64, which leaves a bead about 5.7 px wide.
    if (checked) {
        // The mark is a small glossy amber bead.
        const qreal inset = side * 0.28;
        const QRectF bead = dot.adjusted(inset, inset, -inset, -inset);
        // The bright centre lies up and to the left of the bead's middle, as if lit from there,
        // and the colour deepens towards the opposite edge.
        QRadialGradient glow(bead.center() - QPointF(bead.width() * 0.2, bead.height() * 0.25), bead.width() * 0.75);
        if (enabled) {
            glow.setColorAt(0.0, SkinColors::warmLight);
            glow.setColorAt(0.55, SkinColors::warm);
            glow.setColorAt(1.0, SkinColors::warmDeep);
        } else {
            glow.setColorAt(0.0, QColor(0xc8, 0xcc, 0xd2));
            glow.setColorAt(1.0, QColor(0x9a, 0xa1, 0xab));
        }
        painter.setPen(QPen(enabled ? mix(SkinColors::warmDeep, Qt::black, 0.2) : QColor(0x9a, 0xa1, 0xab), 0.8));
        painter.setBrush(glow);
        painter.drawEllipse(bead);
    }
    painter.restore();
}

void groupFrame(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The rectangle gives up one pixel at the right and bottom because the light copy is shifted
    // by that much and would otherwise fall outside it.
    const QRectF outer = SkinShapes::crisp(QRectF(rect).adjusted(0, 0, -1, -1));
    QLinearGradient fill(outer.topLeft(), outer.bottomLeft());
    // Both stops are translucent, so the background shows through and the panel is only lightened,
    // more at the top than at the bottom.
    fill.setColorAt(0.0, QColor(255, 255, 255, 110));
    fill.setColorAt(1.0, QColor(255, 255, 255, 25));
    // Engraved outline: a light copy one pixel down and right of the dark one.
    painter.setBrush(fill);
    painter.setPen(QPen(SkinColors::etchLight, 1.0));
    painter.drawRoundedRect(outer.translated(1, 1), 5, 5);
    // The fill went in with the light pass. Filling again here would lighten the panel twice and
    // paint over the inner parts of the light line.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(SkinColors::etchDark, 1.0));
    painter.drawRoundedRect(outer, 5, 5);
    painter.restore();
}

// Draws the empty trough only. gaugeFill() has to come after it, or the groove would cover the
// filled part.
void gaugeGroove(QPainter& painter, const QRect& rect)
{
    SkinShapes::paintSunken(painter, rect, 3, QColor(0xc4, 0xcf, 0xdc), QColor(0xf1, 0xf4, 0xf8), SkinColors::line);
}

void gaugeFill(QPainter& painter, const QRect& rect, bool enabled)
{
    // A bar narrower than two pixels has no room for an outline and a body, so a gauge that has
    // barely started shows just its groove.
    if (rect.width() < 2 || rect.height() < 2)
        return;
    // The radius grows with the bar: 1.5 at 3 px wide, and 2.5 from 5 px on. Without the cap, the
    // corners of a very short bar would be wider than the bar itself.
    const qreal radius = std::min<qreal>(2.5, rect.width() / 2.0);
    const Gloss gloss = enabled ? Gloss{SkinColors::warmLight, SkinColors::warm, QColor(0xe2, 0x8a, 0x14),
                                        SkinColors::warmDeep, 0.6}
                                : Gloss{QColor(0xe4, 0xe7, 0xeb), QColor(0xcc, 0xd1, 0xd8),
                                        QColor(0xbe, 0xc4, 0xcc), QColor(0xa7, 0xae, 0xb8), 0.3};
    SkinShapes::paintGlossy(painter, rect, radius, gloss);
}

void editFrame(QPainter& painter, const QRect& rect, SkinState state)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = SkinShapes::crisp(rect);
    QColor border = SkinColors::line;
    // Pressed counts as focused here, so the border does not change colour between the mouse press
    // and the focused state.
    if (state == SkinState::Focused || state == SkinState::Pressed)
        border = SkinColors::steel;
    else if (state == SkinState::Hover)
        border = SkinColors::steelLight.darker(125);
    else if (state == SkinState::Disabled)
        border = QColor(0xb6, 0xbe, 0xc9);
    painter.setPen(QPen(border, 1.0));
    // The brush fills the whole field along with the border, so the text has to be painted after
    // this call.
    painter.setBrush(state == SkinState::Disabled ? QColor(0xf2, 0xf4, 0xf7) : SkinColors::field);
    painter.drawRoundedRect(outer, 2, 2);
    // A faint shadow line inside the top edge sets the field into the dialog.
    painter.setPen(QPen(QColor(0, 0, 0, 28), 1.0));
    // Two pixels are left free at both ends to match the corner radius; a longer line would run
    // into the rounded corners.
    painter.drawLine(QPointF(outer.left() + 2, outer.top() + 1), QPointF(outer.right() - 2, outer.top() + 1));
    painter.restore();
}

} // namespace SkinPaint
