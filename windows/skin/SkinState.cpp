/*
 * Reduces a live widget, or the flags of a style option, to a single SkinState. Both versions
 * return at the first test that matches, so the order of the tests is the order of priority.
 */
#include "windows/skin/SkinState.h"

#include <QAbstractButton>
#include <QStyleOption>
#include <QWidget>

namespace ostrel {

SkinState stateOf(const QWidget& widget)
{
    if (!widget.isEnabled())
        return SkinState::Disabled;
    // Pressed exists just for buttons here; other widgets go on to the hover test.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && button->isDown())
        return SkinState::Pressed;
    if (widget.underMouse())
        return SkinState::Hover;
    if (widget.hasFocus())
        return SkinState::Focused;
    return SkinState::Normal;
}

SkinState stateOf(const QStyleOption& option)
{
    const QStyle::State flags = option.state;
    if (!(flags & QStyle::State_Enabled))
        return SkinState::Disabled;
    if (flags & QStyle::State_Sunken)
        return SkinState::Pressed;
    if (flags & QStyle::State_MouseOver)
        return SkinState::Hover;
    if (flags & QStyle::State_HasFocus)
        return SkinState::Focused;
    return SkinState::Normal;
}

} // namespace ostrel
