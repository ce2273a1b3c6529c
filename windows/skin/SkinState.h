#pragma once

class QStyleOption;
class QWidget;

namespace ostrel {

// How a skinned element is drawn right now. Disabled wins over everything,
// then Pressed, then Hover; Focused only shows when nothing else applies.
enum class SkinState { Normal, Hover, Pressed, Disabled, Focused };

// The state a widget is in: enabled, under the mouse, held down (buttons), focused.
SkinState stateOf(const QWidget& widget);
// The same, read from the flags a style option carries.
SkinState stateOf(const QStyleOption& option);

// What goes with a state, out of the four looks a control has; a focused
// control looks like an idle one.
template <typename Look>
const Look& byState(SkinState state, const Look& normal, const Look& hover, const Look& pressed, const Look& disabled)
{
    switch (state) {
    case SkinState::Hover:
        return hover;
    case SkinState::Pressed:
        return pressed;
    case SkinState::Disabled:
        return disabled;
    case SkinState::Normal:
    case SkinState::Focused:
        break;
    }
    return normal;
}

} // namespace ostrel
