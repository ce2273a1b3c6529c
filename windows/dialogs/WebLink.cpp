#include "windows/dialogs/WebLink.h"

#include <QMouseEvent>

namespace ostrel {

WebLink::WebLink(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText); // the address is shown as it is, never as markup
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

} // namespace ostrel
