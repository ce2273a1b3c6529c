#include "windows/ScreenReaderAnnouncer.h"

#include <QApplication>
#include <QTimer>

namespace ostrel {

ScreenReaderAnnouncer::ScreenReaderAnnouncer(QWidget* parent) : QLabel(parent)
{
    setGeometry(0, 0, 0, 0);
    setTextFormat(Qt::PlainText);
    hide();
    window()->installEventFilter(this);
}

void ScreenReaderAnnouncer::announce(const QString& text)
{
    if (QApplication::activeWindow() == window() && waiting_.isEmpty())
        say(text);
    else
        waiting_.append(text);
}

void ScreenReaderAnnouncer::say(const QString& text)
{
    // Only a notification turning from hidden to showing is spoken.
    hide();
    setText(text);
    show();
}

bool ScreenReaderAnnouncer::eventFilter(QObject* watched, QEvent* event)
{
    // Once the activation has been handled, and so told to the screen
    // reader, which presents the window before what waits.
    if (watched == window() && event->type() == QEvent::WindowActivate && !waiting_.isEmpty())
        QTimer::singleShot(0, this, &ScreenReaderAnnouncer::sayWaiting);
    return QLabel::eventFilter(watched, event);
}

void ScreenReaderAnnouncer::sayWaiting()
{
    if (QApplication::activeWindow() != window())
        return;
    const QStringList texts = std::exchange(waiting_, {});
    for (const QString& text : texts)
        say(text);
}

AccessibleAnnouncement::AccessibleAnnouncement(ScreenReaderAnnouncer* announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification)
{
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? static_cast<QLabel*>(widget())->text() : QAccessibleWidget::text(t);
}

} // namespace ostrel
