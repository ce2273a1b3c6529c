#include "windows/dialogs/WebLink.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace ostrel {

WebLink::WebLink(const QString& text, QWidget* parent)
    : QAbstractButton(parent)
{
    setText(text);
    // An '&' belongs to the address; it makes no Alt shortcut of the letter after it.
    setShortcut(QKeySequence());
    // Tab only: a click opens the link and should not leave a focus ring behind.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setHovered(false);
}

void WebLink::setHovered(bool hovered)
{
    // Under the mouse the link takes the colour of the window's own text.
    const QColor windowText = window()->palette().color(QPalette::WindowText);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, hovered ? windowText : colours.color(QPalette::Link));
    setPalette(colours);
}

void WebLink::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void WebLink::leaveEvent(QEvent* event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void WebLink::keyPressEvent(QKeyEvent* event)
{
    // Space is the button's own; Enter opens a link too, and it is the
    // link's, not the dialog's default button's.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void WebLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The address as it is: no '&' is taken for a mnemonic.
    style()->drawItemText(&painter, rect(), Qt::AlignRight | Qt::AlignBottom | Qt::TextForceLeftToRight, palette(),
                          isEnabled(), text(), QPalette::WindowText);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace ostrel
