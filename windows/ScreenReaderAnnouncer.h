#pragma once

#include <QAccessibleWidget>
#include <QLabel>
#include <QStringList>

namespace ostrel {

// Says a short text through the screen reader without moving the focus or
// changing anything on screen.
//
// Qt 6.4 has no announcement event, and the desktop's screen reader speaks
// nothing that happens away from the focus (a tile's checked state, a new
// description) except a notification that becomes showing. So this is an
// invisible, zero-size label whose accessible role is a notification: each
// announcement hides it, puts the text in, and shows it again, and the
// screen reader queues the text behind what it is already saying.
//
// The screen reader silences everything queued when the active window
// changes, so while another window (a closing dialog) is active, texts wait
// until the announcer's own window is active again and has been presented.
class ScreenReaderAnnouncer final : public QLabel {
    Q_OBJECT

public:
    explicit ScreenReaderAnnouncer(QWidget* parent);

    // Also a text said before: every call is heard once.
    void announce(const QString& text);
    // Drops what still waits, which a new part of the game has made stale
    // (a player back from another program hears the show that is on, not
    // every one missed).
    void dropWaiting() { waiting_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void say(const QString& text);
    void sayWaiting();

    QStringList waiting_;
};

// What assistive technology sees of the announcer: a notification that
// reads as the text it carries.
class AccessibleAnnouncement final : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(ScreenReaderAnnouncer* announcer);

    QString text(QAccessible::Text t) const override;
};

} // namespace ostrel
