/*
 * Paints a caption box afresh on each repaint: the state read from the widget picks a gloss, the
 * gloss fills the whole rectangle, and the cross or bar goes on top. Apart from the kind, nothing
 * about the look is stored here, so a change of state needs a repaint and no bookkeeping.
 */
#include "windows/skin/SkinCaptionButton.h"

#include "windows/skin/SkinColors.h"
#include "windows/skin/SkinMetrics.h"
#include "windows/skin/SkinShapes.h"
#include "windows/skin/SkinState.h"

#include <QPainter>

namespace {

using SkinShapes::Gloss;

Gloss boxGloss(SkinCaptionButton::Kind kind, SkinState state)
{
    const bool close = kind == SkinCaptionButton::Kind::Close;
    switch (state) {
    case SkinState::Hover:
        // Close turns warm red under the mouse: the one box that loses something.
        return close ? Gloss{QColor(0xff, 0xc2, 0x98), QColor(0xf0, 0x7a, 0x42), QColor(0xd2, 0x4f, 0x1c),
                             QColor(0x9c, 0x36, 0x10), 0.55}
                     : Gloss{QColor(0xff, 0xff, 0xff), QColor(0xe2, 0xec, 0xf8), QColor(0xc4, 0xd7, 0xef),
                             SkinColors::steel, 0.6};
    case SkinState::Pressed:
        return close ? Gloss{QColor(0xc2, 0x45, 0x16), QColor(0xd8, 0x5c, 0x28), QColor(0xe8, 0x7a, 0x48),
                             QColor(0x82, 0x2c, 0x0c), 0.1}
                     : Gloss{QColor(0xa9, 0xc1, 0xe1), QColor(0xbd, 0xd0, 0xe9), QColor(0xd3, 0xe1, 0xf2),
                             SkinColors::steelDark, 0.1};
    // States other than Hover and Pressed share this resting look, whichever kind the box is, so a
    // disabled box looks the same as an idle one.
    default:
        break;
    }
    return {QColor(0xfb, 0xfd, 0xff), QColor(0xe1, 0xe9, 0xf4), QColor(0xc9, 0xd7, 0xea), QColor(0x6f, 0x8c, 0xb4),
            0.55};
}

} // namespace

SkinCaptionButton::SkinCaptionButton(Kind kind, QWidget* parent) : QAbstractButton(parent), m_kind(kind)
{
    // Clicking or tabbing must not pull the keyboard focus away from the window's contents.
    setFocusPolicy(Qt::NoFocus);
    // Qt repaints a widget with this attribute when the mouse enters or leaves it, which brings
    // the hover gloss on and off.
    setAttribute(Qt::WA_Hover);
    setObjectName(kind == Kind::Close ? QStringLiteral("closeBox") : QStringLiteral("minimizeBox"));
    resize(sizeHint());
}

QSize SkinCaptionButton::sizeHint() const
{
    return SkinMetrics::kCaptionButton;
}

void SkinCaptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const SkinState state = stateOf(*this);
    SkinShapes::paintGlossy(painter, rect(), 3, boxGloss(m_kind, state));

    const bool hotClose = m_kind == Kind::Close && (state == SkinState::Hover || state == SkinState::Pressed);
    const QColor glyph = hotClose ? QColor(Qt::white) : SkinColors::steelDeep;
    painter.setRenderHint(QPainter::Antialiasing);
    // At rest the glyph sits half a pixel below centre; pressed, it moves another half pixel down
    // and half a pixel right, so it seems to sink with the box.
    const QPointF c = QRectF(rect()).center() + (state == SkinState::Pressed ? QPointF(0.5, 1.0) : QPointF(0, 0.5));
    if (m_kind == Kind::Close) {
        painter.setPen(QPen(glyph, 2.0, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(c + QPointF(-3.5, -3.5), c + QPointF(3.5, 3.5));
        painter.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3.5, -3.5));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(glyph);
        painter.drawRoundedRect(QRectF(c.x() - 4.5, c.y() + 2.0, 9.0, 2.5), 1, 1);
    }
}
