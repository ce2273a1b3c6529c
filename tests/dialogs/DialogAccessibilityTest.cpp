// What assistive technology and the keyboard reach in the dialogs: the
// result's summary and focus, the About box's link and its decorative text.

#include "support/DialogDriver.h"
#include "support/FakeBrowser.h"
#include "support/SkinnedTestMain.h"
#include "windows/dialogs/AboutBox.h"
#include "windows/dialogs/ResultDialog.h"
#include "windows/dialogs/WebLink.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace ostrel;
using ostrel::test::button;

namespace {

// The interface belongs to Qt's accessibility cache, so callers use the pointer without deleting
// it.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Records the dialog's accessible description at the moment it is shown.
class ShowWatcher : public QObject {
public:
    // Stays empty until a Show event arrives, which is why the test checks shown first: an empty
    // description and a dialog that never opened would otherwise look alike.
    QString descriptionWhenShown;
    bool shown = false;

protected:
    // An event filter sees the event before the dialog's own handlers do. A description set as
    // late as the dialog's showEvent would therefore be missed here, and the test would fail.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            shown = true;
            // The cast is unchecked, so this watcher may be installed on widgets only.
            descriptionWhenShown = static_cast<QWidget*>(watched)->accessibleDescription();
        }
        // Returning false passes the event on; true would swallow it and the dialog would never
        // handle its own showing.
        return false;
    }
};

// Long enough to observe the locked state, and far below the five seconds QTRY_COMPARE waits by
// default, so the unlock falls within one such wait.
constexpr std::chrono::milliseconds kShortLock{300};
const QUrl kHomePage(QStringLiteral("https://ostrel.example/"));

} // namespace

// Qt Test runs each private slot as a test of its own. A slot ending in _data is not a test: it
// fills the table from which its namesake runs once per row.
class DialogAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void resultSummaryIsTheDescriptionBeforeItShows()
    {
        ResultDialog dialog(nullptr, kShortLock);
        ShowWatcher watcher;
        // Must come before present(), or the Show event would pass unrecorded.
        dialog.installEventFilter(&watcher);
        dialog.present(4, QStringLiteral("Средний"), Outcome::Lost);
        QVERIFY(watcher.shown);
        QCOMPARE(watcher.descriptionWhenShown, QStringLiteral("Результат: 4.\nУровень сложности: Средний."));
        QCOMPARE(accessible(&dialog)->text(QAccessible::Description), watcher.descriptionWhenShown);
    }

    void resultHoldsTheFocusThenGivesItToRestart()
    {
        // A window with a focused control, as the New game dialog leaves one.
        QWidget owner;
        auto* control = new QPushButton(QStringLiteral("Старт"), &owner);
        QVERIFY(test::showActive(owner));
        control->setFocus();
        // Activation and focus arrive through the event loop, so the test polls for them instead
        // of comparing once.
        QTRY_COMPARE(QApplication::focusWidget(), control);

        ResultDialog dialog(&owner, kShortLock);
        dialog.present(1, QStringLiteral("Лёгкий"), Outcome::Lost);
        QVERIFY(test::activate(dialog));
        // Locked, no button can take it: the dialog itself has it.
        QTRY_COMPARE(QApplication::focusWidget(), &dialog);

        auto* restart = button(dialog, QStringLiteral("Попробовать ещё"));
        // Nothing here touches the keyboard or mouse: focus has to move by itself once the 300 ms
        // lock ends.
        QTRY_COMPARE(QApplication::focusWidget(), restart);
        QVERIFY(accessible(restart)->state().focused);
        QVERIFY(accessible(restart)->state().defaultButton);
    }

    void linkIsALinkWithAPressAction()
    {
        // Declared before the box, so it is destroyed after it and outlives the opener handed to
        // the box.
        test::FakeBrowser browser;
        AboutBox box(nullptr, kHomePage, browser.opener());
        auto* link = box.findChild<WebLink*>();
        QVERIFY(link);
        QAccessibleInterface* face = accessible(link);
        QCOMPARE(face->role(), QAccessible::Link);
        QVERIFY(face->state().focusable);
        QVERIFY(!face->text(QAccessible::Name).isEmpty());
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Comparing the whole list also catches a press that opens the page twice.
        QCOMPARE(browser.opened, QList<QUrl>{kHomePage});
    }

    void pressActionKeepsToWebAddresses()
    {
        test::FakeBrowser browser;
        // A file address goes in by the same constructor argument as the home page, so the only
        // difference from the previous test is the scheme.
        AboutBox box(nullptr, QUrl(QStringLiteral("file:///etc/passwd")), browser.opener());
        accessible(box.findChild<WebLink*>())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(browser.opened.isEmpty());
    }

    // Qt gives the main Enter key and the keypad one separate codes, so handling one does not
    // cover the other.
    void tabReachesTheLinkPastTheText_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void tabReachesTheLinkPastTheText()
    {
        QFETCH(int, key);
        test::FakeBrowser browser;
        AboutBox box(nullptr, kHomePage, browser.opener());
        QVERIFY(test::showActive(box));
        auto* ok = button(box, QStringLiteral("OK"));
        // Tab moves on from whichever widget has the focus, so the starting point is settled
        // before the key is sent.
        QTRY_COMPARE(QApplication::focusWidget(), ok);

        // The decorative text is not a stop on the way.
        QTest::keyClick(ok, Qt::Key_Tab);
        auto* link = box.findChild<WebLink*>();
        QTRY_COMPARE(QApplication::focusWidget(), link);
        QTest::keyClick(link, Qt::Key(key));
        QCOMPARE(browser.opened, QList<QUrl>{kHomePage});
        QVERIFY(box.isVisible()); // the key went to the link, not to the box's default button
    }

    void clickingTheLinkLeavesTheFocusWhereItWas()
    {
        test::FakeBrowser browser;
        AboutBox box(nullptr, kHomePage, browser.opener());
        QVERIFY(test::showActive(box));
        auto* ok = button(box, QStringLiteral("OK"));
        QTRY_COMPARE(QApplication::focusWidget(), ok);
        QTest::mouseClick(box.findChild<WebLink*>(), Qt::LeftButton);
        // Shows that the click did reach the link; without it, unchanged focus could just mean a
        // missed click.
        QCOMPARE(browser.opened.size(), 1);
        QCOMPARE(QApplication::focusWidget(), ok);
    }

    // With the Graphic role, no children and no text interface, assistive technology has only the
    // name left to read. That name must be present but shorter than 40 characters: 39 pass, 40
    // fail and the name is printed.
    void decorativeTextReadsAsItsNameAlone()
    {
        AboutBox box(nullptr);
        auto* memo = box.findChild<QPlainTextEdit*>();
        QVERIFY(memo);
        QAccessibleInterface* face = accessible(memo);
        QCOMPARE(face->role(), QAccessible::Graphic);
        QCOMPARE(face->childCount(), 0);
        QVERIFY(!face->textInterface());
        const QString name = face->text(QAccessible::Name);
        QVERIFY(!name.isEmpty());
        QVERIFY2(name.size() < 40, qPrintable(name));
        QVERIFY(!name.contains(QStringLiteral("0101")));
    }
};

OSTREL_SKINNED_TEST_MAIN(DialogAccessibilityTest)
#include "DialogAccessibilityTest.moc"
