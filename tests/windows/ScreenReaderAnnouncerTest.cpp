// The announcer as a screen reader sees it: a notification that becomes
// showing with the text as its name, each time, with nothing on screen;
// texts wait while another window is active, unless dropped.

#include "windows/Accessibility.h"
#include "windows/ScreenReaderAnnouncer.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace {

// What the accessibility bridge sends when the announcer shows: its role
// and its name at that moment.
class ShowRecorder : public QObject {
public:
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(watched);
            shown << (face->role() == QAccessible::Notification ? face->text(QAccessible::Name)
                                                                : QStringLiteral("not a notification"));
        }
        return false;
    }
};

} // namespace

class ScreenReaderAnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachTextShowsTheNotificationAfresh();
    void textsWaitWhileAnotherWindowIsActive_data();
    void textsWaitWhileAnotherWindowIsActive();

private:
    std::unique_ptr<QWidget> window_;
    ostrel::ScreenReaderAnnouncer* announcer_ = nullptr;
    ShowRecorder recorder_;
    const QStringList& shown = recorder_.shown;
};

void ScreenReaderAnnouncerTest::init()
{
    ostrel::installAccessibility();
    window_ = std::make_unique<QWidget>();
    window_->resize(200, 100);
    announcer_ = new ostrel::ScreenReaderAnnouncer(window_.get());
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    recorder_.shown.clear();
    announcer_->installEventFilter(&recorder_);
}

void ScreenReaderAnnouncerTest::cleanup()
{
    window_.reset();
}

void ScreenReaderAnnouncerTest::eachTextShowsTheNotificationAfresh()
{
    announcer_->announce(QStringLiteral("Синий"));
    announcer_->announce(QStringLiteral("Синий"));
    announcer_->announce(QStringLiteral("Ваш ход"));
    QCOMPARE(shown, (QStringList{"Синий", "Синий", "Ваш ход"}));
    QVERIFY(announcer_->isVisible());
    QCOMPARE(announcer_->size(), QSize(0, 0));
}

void ScreenReaderAnnouncerTest::textsWaitWhileAnotherWindowIsActive_data()
{
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QStringList>("said");
    // In order, and a text given once the window is back comes after them.
    QTest::newRow("kept") << false << QStringList{"Синий", "Смотрите", "Зелёный"};
    QTest::newRow("dropped before the last") << true << QStringList{"Смотрите", "Зелёный"};
}

void ScreenReaderAnnouncerTest::textsWaitWhileAnotherWindowIsActive()
{
    QFETCH(bool, dropped);
    QFETCH(QStringList, said);

    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    announcer_->announce(QStringLiteral("Синий"));
    if (dropped)
        announcer_->dropWaiting();
    announcer_->announce(QStringLiteral("Смотрите"));
    QCoreApplication::processEvents();
    QCOMPARE(shown, QStringList{});

    dialog.hide();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_COMPARE(shown, said.mid(0, said.size() - 1));
    announcer_->announce(QStringLiteral("Зелёный"));
    QCOMPARE(shown, said);
}

QTEST_MAIN(ScreenReaderAnnouncerTest)
#include "ScreenReaderAnnouncerTest.moc"
