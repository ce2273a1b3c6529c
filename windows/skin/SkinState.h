#pragma once

class QStyleOption;
class QWidget;

// How a skinned element is drawn right now. Disabled wins over everything,
// then Pressed, then Hover; Focused only shows when nothing else applies.
enum class SkinState {
    Normal,
    Hover,
    Pressed,
    Disabled,
    Focused,
};

// The state a widget is in: enabled, under the mouse, held down (buttons), focused.
SkinState stateOf(const QWidget& widget);
// The same, read from the flags a style option carries.
SkinState stateOf(const QStyleOption& option);
