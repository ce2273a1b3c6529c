// The About box: its controls when it opens and when enlarged, the keyboard,
// the read-only memo, and what its link may open.

#include "support/DialogDriver.h"
#include "support/FakeBrowser.h"
#include "support/SkinnedTestMain.h"
#include "windows/dialogs/AboutBox.h"
#include "windows/dialogs/HomePage.h"
#include "windows/dialogs/WebLink.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace ostrel;
using ostrel::test::button;

namespace {

// Written here, not built the way the box builds it: five lines, four times.
const QString kFiveLines = QStringLiteral(
    "1110010000101101010100011110010011010100\n"
    "1010011010101010101100101010010101010100\n"
    "0101010101110001001010101101010010001010\n"
    "1110011001010110101101000100110101010101\n"
    "0110010101010101000101010011011101010100\n");
// Twenty lines, the last one ending in a newline too; the memo's text and a copy of it are
// compared with this whole string. Defined after kFiveLines because it is built from it at
// start-up.
const QString kMemoText = kFiveLines + kFiveLines + kFiveLines + kFiveLines;

// The box's child widgets as the tests reach them. The box owns them, so the pointers are good
// only while it lives, and one stays null when no such child is found.
struct Controls {
    QLabel* logo = nullptr;
    QPlainTextEdit* memo = nullptr;
    QPushButton* ok = nullptr;
    WebLink* link = nullptr;
};

Controls controlsOf(AboutBox& box)
{
    Controls found;
    found.link = box.findChild<WebLink*>();
    // The search goes by type alone and gives a single match, so a second label in the box could
    // be taken for the logo.
    found.logo = box.findChild<QLabel*>();
    found.memo = box.findChild<QPlainTextEdit*>();
    // Found by its caption; the cast gives null if there is no such button or it is of another
    // class.
    found.ok = qobject_cast<QPushButton*>(button(box, QStringLiteral("OK")));
    return found;
}

// Where the link's blue text lies in it.
QRect blueInk(QWidget& link)
{
    // The result is in pixels of the grabbed image, which are the link's own coordinates only at a
    // device pixel ratio of 1.
    const QImage image = link.grab().toImage();
    // Starts null, so the first blue pixel alone sets it; with no blue at all it stays null.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pure blue differs by 255 and black, white and greys by 0. A pale edge pixel such as
            // 190, 190, 255 differs by 65 and still counts.
            if (c.blue() - c.red() > 60)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

// Receives the addresses QDesktopServices would give the system's browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Found by its name, the "open" given to setUrlHandler, so it must stay a slot of that name
    // taking a QUrl.
    void open(const QUrl& url) { opened.append(url); }
};

// QtTest runs each private slot as a test, once per row where a slot with the same name and _data
// supplies rows. Each test makes a box of its own, so none relies on what another did to its box.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Enlarged, the memo takes all the room gained, OK keeps to the bottom
    // left and the link to the bottom right; the logo stays as it opened.
    void controlsFollowTheSize_data()
    {
        QTest::addColumn<QSize>("growth");
        // Growth in both directions at once, then in each alone, so that a control following the
        // wrong direction shows.
        QTest::newRow("enlarged") << QSize(190, 137);
        QTest::newRow("taller only") << QSize(0, 37);
        QTest::newRow("wider only") << QSize(110, 0);
    }
    void controlsFollowTheSize()
    {
        QFETCH(QSize, growth);

        // An address that fits the link's designed width, whatever the build configured.
        AboutBox box(nullptr, QUrl(QStringLiteral("https://ostrel.example/")), [](const QUrl&) { return true; });
        box.show();
        const Controls controls = controlsOf(box);
        QVERIFY(controls.logo && controls.memo && controls.ok && controls.link);
        // Size and places are noted before the resize, as every check after it is relative to
        // them.
        const QSize opened = box.size();
        const QRect logo = controls.logo->geometry();
        const QRect memo = controls.memo->geometry();
        const QRect ok = controls.ok->geometry();
        const QRect link = controls.link->geometry();
        QVERIFY(memo.top() > logo.bottom());
        QVERIFY(ok.top() > memo.bottom() && link.top() > memo.bottom());
        QVERIFY(link.left() > ok.right());

        box.resize(opened + growth);
        // Makes sure the box took the new size, without which the places checked below would mean
        // nothing.
        QCOMPARE(box.size(), opened + growth);
        const int wider = growth.width();
        const int taller = growth.height();
        QCOMPARE(controls.logo->geometry(), logo);
        // For a growth of 190 by 137 the memo keeps its top left corner while its right edge moves
        // by 190 and its bottom by 137. OK moves down 137, and the link moves 190 right and 137
        // down.
        QCOMPARE(controls.memo->geometry(), memo.adjusted(0, 0, wider, taller));
        QCOMPARE(controls.ok->geometry(), ok.translated(0, taller));
        QCOMPARE(controls.link->geometry(), link.translated(wider, taller));
    }

    void opensAtItsDesignedSizeAgain()
    {
        AboutBox box(nullptr);
        box.show();
        // Larger than the design both ways, so a size kept while hidden would show on the second
        // opening.
        box.resize(480, 420);
        box.hide();
        box.show();
        // The contents rectangle leaves out the margins, so this is the client area and not the
        // whole window.
        QCOMPARE(box.contentsRect().size(), QSize(310, 263));
    }

    void cannotShrinkBelowItsDesign()
    {
        AboutBox box(nullptr);
        box.show();
        // Smaller than 310 by 263 in both directions.
        box.resize(200, 150);
        QCOMPARE(box.contentsRect().size(), QSize(310, 263));
    }

    void showsTheLogo()
    {
        AboutBox box(nullptr);
        box.show();
        const Controls controls = controlsOf(box);
        QVERIFY(controls.logo);
        // Measured without the pixel ratio: a pixmap of 620 by 200 at a ratio of 2 also counts as
        // 310 by 100.
        QCOMPARE(controls.logo->pixmap().deviceIndependentSize().toSize(), QSize(310, 100));
        QVERIFY(!controls.logo->accessibleName().isEmpty());
    }

    void okHasTheFocusAndCloses_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void okHasTheFocusAndCloses()
    {
        QFETCH(int, key);

        AboutBox box(nullptr);
        const Controls controls = controlsOf(box);
        QVERIFY(controls.ok);
        QVERIFY(controls.ok->isDefault());

        // Noted while the box is open and compared after exec(), when the box no longer holds the
        // focus.
        QWidget* focusOnOpening = nullptr;
        // Set up before exec(), which does not return until the box closes.
        test::whileModal(box, [&] {
            // A failure here returns from the lambda only; focusOnOpening then stays null and the
            // comparison after exec() fails as well.
            QVERIFY(test::activate(box));
            focusOnOpening = QApplication::focusWidget();
            test::pressKey(box, key);
        });
        box.exec();

        QCOMPARE(focusOnOpening, controls.ok);
        QVERIFY(!box.isVisible());
    }

    void okHasTheFocusOnEveryOpening()
    {
        // Declared before the box that gets it as parent: locals are destroyed in reverse order,
        // so the box is gone before its parent.
        QWidget game;
        game.resize(602, 448);
        AboutBox box(&game);
        const Controls controls = controlsOf(box);
        QVERIFY(test::showActive(game));
        QVERIFY(test::showActive(box));
        // Takes the focus off OK during the first opening, so a box that merely kept its last
        // focus would fail on the second.
        controls.memo->setFocus();
        // Tried repeatedly, since the focus may change only after some events are handled.
        QTRY_COMPARE(QApplication::focusWidget(), controls.memo);
        box.hide();
        QVERIFY(test::activate(game)); // as the window manager does when the box goes

        QWidget* focusOnOpening = nullptr;
        test::whileModal(box, [&] {
            QVERIFY(test::activate(box));
            focusOnOpening = QApplication::focusWidget();
        });
        box.exec();
        QCOMPARE(focusOnOpening, controls.ok);
    }

    void memoShowsTheTextAndCannotBeEdited()
    {
        AboutBox box(nullptr);
        const Controls controls = controlsOf(box);
        QVERIFY(controls.memo);
        QVERIFY(test::showActive(box));
        QPlainTextEdit& memo = *controls.memo;

        QCOMPARE(memo.toPlainText(), kMemoText);
        QVERIFY(memo.isReadOnly());
        QCOMPARE(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(memo.verticalScrollBar()->isVisible());
        QCOMPARE(memo.palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(!memo.accessibleName().isEmpty());

        memo.setFocus();
        QTest::keyClicks(&memo, QStringLiteral("01x"));
        QTest::keyClick(&memo, Qt::Key_Backspace);
        QTest::keyClick(&memo, Qt::Key_Delete);
        // There must be text on the clipboard, or a paste that got through would change nothing
        // and go unnoticed.
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(memo.toPlainText(), kMemoText);
    }

    void memoKeepsEachLineWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("as it opens") << QSize(310, 263);
        QTest::newRow("enlarged") << QSize(520, 300);
    }
    void memoKeepsEachLineWhole()
    {
        QFETCH(QSize, size); // of the client area

        AboutBox box(nullptr);
        box.show();
        // Margins are added so the client area gets the row's size: with 4 on each side, 310 by
        // 263 becomes a window of 318 by 271.
        box.resize(size.grownBy(box.contentsMargins()));
        QPlainTextEdit* memo = controlsOf(box).memo;
        QVERIFY(memo);
        auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo->document()->documentLayout());
        QVERIFY(layout);
        // The text ends in a newline, so its 20 lines make 21 blocks; the empty last one has to
        // count as one line too.
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            // Blocks are laid out on demand, so one that was never painted might otherwise report
            // no lines.
            layout->ensureBlockLayout(block);
            QCOMPARE(block.layout()->lineCount(), 1);
        }
        QVERIFY(memo->font().pixelSize() <= 13);
    }

    void memoTextCanBeScrolledSelectedAndCopied()
    {
        AboutBox box(nullptr);
        const Controls controls = controlsOf(box);
        QVERIFY(controls.memo);
        QVERIFY(test::showActive(box));
        QPlainTextEdit& memo = *controls.memo;

        QScrollBar* scroll = memo.verticalScrollBar();
        // With nothing to scroll, the check after Ctrl+End could not pass whatever the key did.
        QVERIFY(scroll->maximum() > 0);
        QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(scroll->value() > 0);

        // Emptied first, so that text left by an earlier test cannot pass for the copy.
        QGuiApplication::clipboard()->clear();
        memo.setFocus();
        QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), kMemoText);
    }

    void linkShowsTheHomePage()
    {
        AboutBox box(nullptr);
        box.show();
        const Controls controls = controlsOf(box);
        QVERIFY(controls.link);
        // The address built in must itself count as a web address, since a click on the link is
        // expected to open it.
        QVERIFY(isWebAddress(homePageUrl()));
        QCOMPARE(controls.link->text(), homePageUrl().toString());
        QCOMPARE(controls.link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(controls.link->font().pixelSize(), 11);
        QVERIFY(!controls.link->accessibleName().isEmpty());
        // The whole address fits in the caption.
        QVERIFY(controls.link->fontMetrics().horizontalAdvance(controls.link->text()) <= controls.link->width());
    }

    void shortAddressKeepsToTheRightEdge()
    {
        // Short enough to leave room on its left, so the text's place shows how it is aligned. The
        // opener given here opens nothing.
        AboutBox box(nullptr, QUrl(QStringLiteral("http://o.example/")), [](const QUrl&) { return true; });
        box.show();
        WebLink* link = controlsOf(box).link;
        QVERIFY(link);
        const QRect ink = blueInk(*link);
        // In a link 100 px wide the last column is 99, so text ending at 98 or 99 passes. The left
        // limit proves that the text does not simply fill the link.
        QVERIFY2(ink.right() >= link->width() - 2 && ink.left() > 10,
                 qPrintable(QStringLiteral("text at %1 to %2 of %3 px").arg(ink.left()).arg(ink.right()).arg(link->width())));
    }

    void ampersandInTheAddressIsShownAndNoShortcut()
    {
        // As a build may configure it: a query with more than one part.
        const QUrl address(QStringLiteral("https://ostrel.example/?a=1&b=2"));
        test::FakeBrowser browser;
        AboutBox box(nullptr, address, browser.opener());
        QVERIFY(test::showActive(box));
        WebLink* link = controlsOf(box).link;
        QVERIFY(link);
        QCOMPARE(link->text(), address.toString());
        // Drawn whole, '&' included: as wide as the whole address.
        const QRect ink = blueInk(*link);
        // A swallowed '&' would make the text narrower by that character; two pixels allow for the
        // blank edges of the outer glyphs.
        const int width = link->fontMetrics().horizontalAdvance(address.toString());
        QVERIFY2(qAbs(ink.width() - width) <= 2, qPrintable(QStringLiteral("%1 px of %2").arg(ink.width()).arg(width)));
        // A shortcut would start a click there and then; it opens the link a moment later.
        QSignalSpy pressed(link, &WebLink::pressed);
        // Qt reads "&b" in a button's caption as the shortcut Alt+B, which is why this key is
        // tried with this address.
        QTest::keyClick(&box, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(pressed.size(), 0);
    }

    void linkTakesTheWindowTextColourUnderTheMouse()
    {
        AboutBox box(nullptr);
        QVERIFY(test::showActive(box));
        WebLink* link = controlsOf(box).link;
        const QColor windowText = box.palette().color(QPalette::WindowText);
        // Were the two colours the same, the checks below could not tell the link under the mouse
        // from the link at rest.
        QVERIFY(windowText != QColor(Qt::blue));

        QTest::mouseMove(link);
        QTRY_COMPARE(link->palette().color(QPalette::WindowText), windowText);
        // Moving on to OK takes the mouse off the link but keeps it inside the box.
        QTest::mouseMove(controlsOf(box).ok);
        QTRY_COMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }

    // The box as the game makes it hands the address to Qt's desktop
    // services, which would pass it to the system's browser.
    void clickingTheLinkOpensTheHomePage()
    {
        // Lives through the whole test, as the handlers call it for as long as they are set.
        UrlCatcher catcher;
        // Both schemes are caught, because the home page may be configured with either.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");

        AboutBox box(nullptr);
        QVERIFY(test::showActive(box));
        QTest::mouseClick(controlsOf(box).link, Qt::LeftButton);

        // The handlers hold for the whole process, so they are taken away before the comparison,
        // which leaves the test at once if it fails.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        // The whole list is compared, so a second opening from the one click would fail too.
        QCOMPARE(catcher.opened, QList<QUrl>{homePageUrl()});
        QVERIFY(box.isVisible()); // the link leaves the box open
    }

    void linkOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");

        QTest::newRow("https") << "https://ostrel.example.org/" << true;
        QTest::newRow("http with a path") << "http://example.org/games/ostrel" << true;
        // QUrl puts the scheme in lower case when parsing, so this is an https address like the
        // first.
        QTest::newRow("scheme in capitals") << "HTTPS://EXAMPLE.ORG/" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://example.org/" << false;
        QTest::newRow("mail") << "mailto:player@example.org" << false;
        // Has no scheme and parses as a bare path, as the relative row below does.
        QTest::newRow("program") << "/usr/bin/xterm" << false;
        QTest::newRow("relative") << "ostrel.example.org" << false;
        // The third slash begins the path, which leaves the host empty.
        QTest::newRow("no host") << "https:///path" << false;
        QTest::newRow("empty") << "" << false;
    }
    void linkOpensOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);

        test::FakeBrowser browser;
        const QUrl url(address);
        AboutBox box(nullptr, url, browser.opener());
        QVERIFY(test::showActive(box));
        QTest::mouseClick(controlsOf(box).link, Qt::LeftButton);

        // An accepted address must arrive once and unchanged; for a refused one nothing may
        // arrive.
        QCOMPARE(browser.opened, opened ? QList<QUrl>{url} : QList<QUrl>{});
    }

    void linkOpensOnlyOnAClickReleasedOverIt()
    {
        test::FakeBrowser browser;
        // An address that may be opened, so an empty list at the end is owed to the gestures and
        // not to the address.
        AboutBox box(nullptr, homePageUrl(), browser.opener());
        QVERIFY(test::showActive(box));
        WebLink* link = controlsOf(box).link;

        QTest::mousePress(link, Qt::LeftButton);
        // Negative coordinates lie above and to the left of the link, so the button comes up
        // outside it.
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, -20));
        QTest::mouseClick(link, Qt::RightButton);
        // One check serves both gestures, since the list only grows.
        QVERIFY(browser.opened.isEmpty());
    }
};

// The moc file included below holds the meta-object code of both Q_OBJECT classes, which is needed
// here because they are declared in a .cpp file.
OSTREL_SKINNED_TEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
