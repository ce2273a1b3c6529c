// Integration tests: the skinned window frame and its title bar.
#include "PaintCounter.h"
#include "windows/skin/Skin.h"
#include "windows/skin/SkinCaptionButton.h"
#include "windows/skin/SkinFrame.h"
#include "windows/skin/SkinTitleBar.h"

#include <QApplication>
#include <QTest>

namespace {

// A frameless top-level with a SkinFrame around a fixed-size client.
struct SkinnedWindow {
    // Neither the client nor the frame sits in a layout of the window, so the constructor sets
    // sizes by hand, and in this order: client, frame, window, then the frame's geometry.
    explicit SkinnedWindow(QSize clientSize = {602, 448}) : window(nullptr, SkinFrame::windowFlags())
    {
        // Created without a parent and handed to the frame, which the tests later ask for it
        // through client().
        auto* client = new QWidget;
        client->setFixedSize(clientSize);
        frame = new SkinFrame(client, &window);
        window.setWindowTitle(QStringLiteral("Ostrel"));
        // Fixes the outer size first, because window.rect() on the next line must already be the
        // final one. Taken earlier, it would give the frame the default size of a widget not yet
        // sized.
        window.setFixedSize(SkinFrame::outerSize(clientSize));
        frame->setGeometry(window.rect());
    }

    // Held by value, so the window goes when a test returns. `frame` is a plain pointer that this
    // struct does not delete.
    QWidget window;
    SkinFrame* frame;
};

} // namespace

// QTest runs the private slots in the order declared. A slot ending in `_data` is not a test: it
// fills the table for the slot of the same name, which then runs once per row.
class SkinTitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void closeBoxClosesTheWindow();
    void minimizeBoxMinimizesTheWindow();
    void captionShowsTitleAndSuffix_data();
    void captionShowsTitleAndSuffix();
    void titleChangeRepaintsTheCaption();
    void draggingTheCaptionMovesTheWindow();
    void clientGetsExactlyItsSize_data();
    void clientGetsExactlyItsSize();
};

void SkinTitleBarTest::initTestCase()
{
    Skin::activate(*qApp);
}

void SkinTitleBarTest::closeBoxClosesTheWindow()
{
    SkinnedWindow skinned;
    skinned.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skinned.window));
    // With no position given, the click lands in the middle of the box. The next line checks at
    // once, without an event loop, so the window must close within the click itself.
    QTest::mouseClick(skinned.frame->titleBar()->closeBox(), Qt::LeftButton);
    QVERIFY(!skinned.window.isVisible());
}

void SkinTitleBarTest::minimizeBoxMinimizesTheWindow()
{
    SkinnedWindow skinned;
    skinned.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skinned.window));
    // Without this check a window that started out minimized would pass without the click doing
    // anything.
    QVERIFY(!(skinned.window.windowState() & Qt::WindowMinimized));
    QTest::mouseClick(skinned.frame->titleBar()->minimizeBox(), Qt::LeftButton);
    QVERIFY(skinned.window.windowState() & Qt::WindowMinimized);
}

void SkinTitleBarTest::captionShowsTitleAndSuffix_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("keepSuffix");
    QTest::addColumn<QString>("shown");
    QTest::newRow("main window") << "Ostrel" << true << "Ostrel II";
    QTest::newRow("Russian title") << "Новая игра" << true << "Новая игра II";
    // An empty title shows the suffix alone, without the space that separates the two in the other
    // rows.
    QTest::newRow("no title") << "" << true << "II";
    QTest::newRow("suffix removed") << "Результат игры" << false << "Результат игры";
}

void SkinTitleBarTest::captionShowsTitleAndSuffix()
{
    QFETCH(QString, title);
    QFETCH(bool, keepSuffix);
    QFETCH(QString, shown);
    SkinnedWindow skinned;
    // The suffix goes before the title is set, as a later row's text must come from the title
    // alone. The window is not shown here: the text is read straight after the title changes.
    if (!keepSuffix)
        skinned.frame->titleBar()->setSuffix(QString());
    skinned.window.setWindowTitle(title);
    QCOMPARE(skinned.frame->titleBar()->displayedText(), shown);
}

void SkinTitleBarTest::titleChangeRepaintsTheCaption()
{
    SkinnedWindow skinned;
    skinned.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skinned.window));
    // Lets the paints that follow the first showing pass before the counter is installed, or one
    // of them could be taken for the repaint under test.
    QTest::qWait(50);
    PaintCounter counter;
    skinned.frame->titleBar()->installEventFilter(&counter);
    skinned.window.setWindowTitle(QStringLiteral("Ostrel 2"));
    // A repaint is usually queued rather than done at once, so this runs the event loop until one
    // arrives or the wait times out.
    QTRY_VERIFY(counter.paints > 0);
}

void SkinTitleBarTest::draggingTheCaptionMovesTheWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("only the offscreen platform is known to refuse a system move");
    SkinnedWindow skinned;
    skinned.window.move(100, 100);
    skinned.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skinned.window));
    const QPoint start = skinned.window.pos();
    SkinTitleBar* bar = skinned.frame->titleBar();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(60, 10));
    QTest::mouseMove(bar, QPoint(90, 25));
    // The points are relative to the bar, which by now has moved with the window: the same local
    // point lies (30, 15) further on the screen. The result is right only if the release adds no
    // second move.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(90, 25));
    // From (60, 10) to (90, 25) is a move of (30, 15), and the window must follow it pixel for
    // pixel.
    QCOMPARE(skinned.window.pos(), start + QPoint(30, 15));
}

void SkinTitleBarTest::clientGetsExactlyItsSize_data()
{
    QTest::addColumn<QSize>("clientSize");
    QTest::newRow("main window") << QSize(602, 448);
    QTest::newRow("new game dialog") << QSize(138, 128);
    QTest::newRow("result dialog") << QSize(350, 144);
}

void SkinTitleBarTest::clientGetsExactlyItsSize()
{
    QFETCH(QSize, clientSize);
    SkinnedWindow skinned(clientSize);
    skinned.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&skinned.window));
    const QRect client = skinned.frame->client()->geometry();
    QCOMPARE(client.size(), clientSize);
    QCOMPARE(client.topLeft(), QPoint(SkinMetrics::kBorder, SkinMetrics::kTitleBarHeight));
    // QRect::bottom() is the last row inside the rectangle, hence the - 1. With the client
    // starting at row kTitleBarHeight, the bar ends on the row just above it, with no gap or
    // overlap.
    QCOMPARE(skinned.frame->titleBar()->geometry().bottom(), SkinMetrics::kTitleBarHeight - 1);
}

QTEST_MAIN(SkinTitleBarTest)
#include "SkinTitleBarTest.moc"
