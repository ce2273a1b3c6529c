/*
 * Configures a plain text edit once, in its constructor, where order matters: setReadOnly()
 * replaces the interaction flags, so they are set after it.
 */
#include "windows/dialogs/DecorativeText.h"

namespace ostrel {

DecorativeText::DecorativeText(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
}

} // namespace ostrel
