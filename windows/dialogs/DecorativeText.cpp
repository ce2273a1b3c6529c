#include "windows/dialogs/DecorativeText.h"

#include "windows/dialogs/DialogAccessibility.h"

namespace ostrel {

DecorativeText::DecorativeText(QWidget* parent) : QPlainTextEdit(parent)
{
    installDialogAccessibility();
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::ClickFocus);
}

} // namespace ostrel
