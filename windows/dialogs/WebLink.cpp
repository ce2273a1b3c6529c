#include "windows/dialogs/WebLink.h"

#include "windows/dialogs/DialogAccessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace ostrel {

WebLink::WebLink(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    // Before the text: setting it asks for the accessible interface, which
    // Qt then keeps for good.
    installDialogAccessibility();
    setTextFormat(Qt::PlainText); // the address is shown as it is, never as markup
    setText(text);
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
    QLabel::enterEvent(event);
}

void WebLink::leaveEvent(QEvent* event)
{
    setHovered(false);
    QLabel::leaveEvent(event);
}

void WebLink::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void WebLink::mouseReleaseEvent(QMouseEvent* event)
{
    // Like a button: the click counts only if released over the link.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit activated();
}

void WebLink::activate()
{
    emit activated();
}

void WebLink::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        activate();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void WebLink::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace ostrel
