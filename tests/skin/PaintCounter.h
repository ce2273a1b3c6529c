#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

// Counts the paint events delivered to the widgets it is installed on.
class PaintCounter : public QObject {
public:
    int paints = 0;

    // Waits for the first paint and everything the showing queued behind it,
    // however late a busy machine gets to them, then counts afresh: what is
    // counted from then on comes from what the test does next.
    bool settle()
    {
        if (!QTest::qWaitFor([this] { return paints > 0; }))
            return false;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        paints = 0;
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};
