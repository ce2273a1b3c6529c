// The larger composite controls of Skin, kept apart from its dispatch.
#include "windows/skin/Skin.h"

#include "windows/skin/SkinColors.h"
#include "windows/skin/SkinPaint.h"
#include "windows/skin/SkinState.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

// The option's Sunken and MouseOver flags describe the whole control, so they count just for the
// part named in activeSubControls. While the down arrow of a scroll bar is held, that arrow is
// Pressed and the thumb stays Normal. Focus is not reported for parts.
SkinState partState(const QStyleOptionComplex& option, QStyle::SubControl part)
{
    if (!(option.state & QStyle::State_Enabled))
        return SkinState::Disabled;
    if (option.activeSubControls & part) {
        if (option.state & QStyle::State_Sunken)
            return SkinState::Pressed;
        if (option.state & QStyle::State_MouseOver)
            return SkinState::Hover;
    }
    return SkinState::Normal;
}

} // namespace

void Skin::drawPushButton(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button) {
        QProxyStyle::drawControl(CE_PushButton, option, painter, widget);
        return;
    }
    // Bevel and label go through the virtual drawControl, so an override of either element applies
    // here too; the fallback above names QProxyStyle to go straight to the base.
    drawControl(CE_PushButtonBevel, button, painter, widget);
    // The option is const and shared with the caller, so the label gets a copy with its own
    // rectangle and text colour.
    QStyleOptionButton label = *button;
    label.rect = subElementRect(SE_PushButtonContents, button, widget);
    label.palette.setColor(QPalette::ButtonText, button->state & State_Enabled ? SkinColors::text
                                                                               : SkinColors::textDisabled);
    drawControl(CE_PushButtonLabel, &label, painter, widget);
}

void Skin::drawGroupBox(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (!group) {
        QProxyStyle::drawComplexControl(CC_GroupBox, option, painter, widget);
        return;
    }
    // Needed twice: to cut the gap in the frame and to place the title.
    const QRect label = subControlRect(CC_GroupBox, group, SC_GroupBoxLabel, widget);
    if (group->subControls & SC_GroupBoxFrame) {
        // The frame line stops short of the title instead of running through it.
        painter->save();
        // Starts from the whole control and removes the title's rectangle. An empty label removes
        // nothing, which leaves the frame closed.
        QRegion clip(option->rect);
        if (!label.isEmpty())
            clip -= QRegion(label);
        painter->setClipRegion(clip);
        SkinPaint::groupFrame(*painter, subControlRect(CC_GroupBox, group, SC_GroupBoxFrame, widget));
        painter->restore();
    }
    // Drawn after the restore above, because the clip for the frame excludes exactly the area the
    // title needs.
    if ((group->subControls & SC_GroupBoxLabel) && !group->text.isEmpty()) {
        const bool enabled = group->state & State_Enabled;
        painter->save();
        painter->setPen(enabled ? SkinColors::steelDark : SkinColors::textDisabled);
        painter->drawText(label, Qt::AlignCenter | Qt::TextShowMnemonic, group->text);
        painter->restore();
    }
    if (group->subControls & SC_GroupBoxCheckBox) {
        QStyleOptionComplex rest = *group;
        rest.subControls = SC_GroupBoxCheckBox;
        QProxyStyle::drawComplexControl(CC_GroupBox, &rest, painter, widget);
    }
}

void Skin::drawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar) {
        QProxyStyle::drawComplexControl(CC_ScrollBar, option, painter, widget);
        return;
    }
    const bool horizontal = bar->orientation == Qt::Horizontal;
    // Painted from back to front: groove, edge line, the two buttons, then the thumb.
    SkinPaint::scrollGroove(*painter, option->rect, horizontal);
    painter->save();
    painter->setPen(QColor(0xc3, 0xcd, 0xdb));
    if (horizontal)
        painter->drawLine(option->rect.topLeft(), option->rect.topRight());
    else
        painter->drawLine(option->rect.topLeft(), option->rect.bottomLeft());
    painter->restore();

    // Both are true when minimum equals maximum, so a bar with nothing to scroll greys out both
    // buttons.
    const bool atStart = bar->sliderValue <= bar->minimum;
    const bool atEnd = bar->sliderValue >= bar->maximum;
    // A button that can't move the bar any further looks disabled even though the bar is enabled.
    // In a range of 0 to 100 with the value at 100, the add-line button is greyed and the sub-line
    // button still reacts to the mouse.
    const auto lineState = [&](SubControl part, bool blocked) {
        const SkinState state = partState(*bar, part);
        return blocked && state != SkinState::Disabled ? SkinState::Disabled : state;
    };
    using SkinPaint::Arrow;
    SkinPaint::scrollButton(*painter, subControlRect(CC_ScrollBar, bar, SC_ScrollBarSubLine, widget),
                            horizontal ? Arrow::Left : Arrow::Up, lineState(SC_ScrollBarSubLine, atStart));
    SkinPaint::scrollButton(*painter, subControlRect(CC_ScrollBar, bar, SC_ScrollBarAddLine, widget),
                            horizontal ? Arrow::Right : Arrow::Down, lineState(SC_ScrollBarAddLine, atEnd));
    // Without a range there is nothing to drag, so the thumb is left out.
    if (bar->maximum > bar->minimum) {
        SkinPaint::scrollThumb(*painter, subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget), horizontal,
                               partState(*bar, SC_ScrollBarSlider));
    }
}

// parts is a bit mask, so one call can draw the groove, the fill and the label together or singly,
// in that order. An option that is not a progress bar option gets at most the groove.
void Skin::drawProgressBar(const QStyleOption* option, QPainter* painter, int parts)
{
    if (parts & Groove)
        SkinPaint::gaugeGroove(*painter, option->rect);
    const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
    if (!bar)
        return;
    const bool enabled = bar->state & State_Enabled;
    // The inset keeps the fill off the groove's two-pixel rim.
    const QRect inside = bar->rect.adjusted(2, 2, -2, -2);
    const bool horizontal = bar->state & State_Horizontal;
    // Widened before subtracting, since the distance between two int limits may not fit in an int.
    const qint64 span = qint64(bar->maximum) - bar->minimum;
    // A busy bar (no range) is shown full rather than animated.
    const qreal done = span <= 0 ? 1.0
                                 : std::clamp(qreal(qint64(bar->progress) - bar->minimum) / qreal(span), 0.0, 1.0);
    QRect fill = inside;
    if (horizontal) {
        // With a range of 0 to 200 and progress 50, done is 0.25 and an inside width of 96 gives a
        // fill of 24 pixels. Progress below the minimum is clamped to 0 and draws no fill.
        fill.setWidth(qRound(inside.width() * done));
        if (bar->invertedAppearance)
            fill.moveRight(inside.right());
    } else {
        // Vertical bars grow from the bottom. With inside covering rows 2 to 41 and done at 0.25,
        // the top becomes 42 - 10 = 32, leaving rows 32 to 41 filled.
        fill.setTop(inside.bottom() + 1 - qRound(inside.height() * done));
    }
    if ((parts & Fill) && done > 0.0)
        SkinPaint::gaugeFill(*painter, fill, enabled);

    if ((parts & Label) && bar->textVisible && !bar->text.isEmpty()) {
        painter->save();
        painter->setPen(enabled ? SkinColors::text : SkinColors::textDisabled);
        // Centred on the whole bar, not on the fill, so the text stays put as progress moves.
        painter->drawText(bar->rect, Qt::AlignCenter, bar->text);
        painter->restore();
    }
}

void Skin::drawMenuBarItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item) {
        QProxyStyle::drawControl(CE_MenuBarItem, option, painter, widget);
        return;
    }
    // Items paint their own stretch of the bar, so the gradient must span the whole bar.
    SkinPaint::menuBar(*painter, item->menuRect.isValid() ? item->menuRect : item->rect);
    const bool enabled = item->state & State_Enabled;
    // Sunken means the item's menu is down, Selected that it is highlighted. A disabled item gets
    // neither, so it shows no pill, and open decides the look when both are set.
    const bool open = enabled && (item->state & State_Sunken);
    const bool hot = enabled && (item->state & State_Selected);
    if (open || hot)
        SkinPaint::menuBarItem(*painter, item->rect, open);
    // Either flag takes the ampersand out of the text: "&File" shows as File, with the F
    // underlined just when the style hint asks for it.
    const int mnemonic = styleHint(SH_UnderlineShortcut, item, widget, nullptr) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    painter->save();
    painter->setPen(enabled ? SkinColors::text : SkinColors::textDisabled);
    painter->drawText(item->rect, Qt::AlignCenter | Qt::TextSingleLine | mnemonic, item->text);
    painter->restore();
}
