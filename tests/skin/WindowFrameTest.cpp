// Integration tests: the skinned window frame, its title bar and caption boxes.
#include "PaintCounter.h"
#include "windows/skin/Skin.h"
#include "windows/skin/WindowFrame.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

using ostrel::WindowFrame;
using Kind = WindowFrame::Kind;

// Needed for the `kind` columns below: QTest can store the enum in a table only as a declared
// metatype.
Q_DECLARE_METATYPE(Kind)

namespace {

// A frameless top-level with a frame around a fixed-size client.
struct FramedWindow {
    // The defaults describe the main window. Tests that don't depend on the size pass a small
    // client instead.
    explicit FramedWindow(Kind kind = Kind::Main, QSize clientSize = {602, 448})
        : window(nullptr, WindowFrame::windowFlags())
    {
        client = new QWidget;
        client->setFixedSize(clientSize);
        frame = new WindowFrame(kind, client, window);
        window.setWindowTitle(QStringLiteral("Ostrel"));
        // Takes the same kind as the frame above. The two kinds have different outer sizes, so a
        // mismatch would leave the frame the wrong size for its client.
        window.setFixedSize(WindowFrame::outerSize(kind, clientSize));
        frame->setGeometry(window.rect());
    }

    // Shows the window and waits until it is the active one. Returns false when the wait times
    // out, so callers wrap it in QVERIFY.
    bool showActive()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    QWidget window;
    QWidget* client;
    WindowFrame* frame;
};

// The push buttons a screen reader finds in the window, by name.
QMap<QString, QAccessibleInterface*> accessibleButtons(QWidget& window)
{
    // A QMap keeps its keys sorted, so keys() gives the names in alphabetical order, not in the
    // order of the boxes. Two buttons of one name would leave one entry. The interfaces belong to
    // Qt and last no longer than their widgets.
    QMap<QString, QAccessibleInterface*> buttons;
    // The walk goes level by level: a node is taken from the front of the list and its children
    // are added at the back, until the list runs dry.
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        if (node->role() == QAccessible::PushButton)
            buttons.insert(node->text(QAccessible::Name), node);
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    return buttons;
}

} // namespace

class WindowFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void captionBoxesAreNamed_data();
    void captionBoxesAreNamed();
    void closeBoxClosesTheWindow_data();
    void closeBoxClosesTheWindow();
    void minimizeBoxMinimizesTheWindow();
    void titleChangeRepaintsTheCaption();
    void clientGetsExactlyItsSize_data();
    void clientGetsExactlyItsSize();
};

void WindowFrameTest::initTestCase()
{
    ostrel::Skin::activate();
}

void WindowFrameTest::captionBoxesAreNamed_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("names");
    // Listed as a sorted map returns them, З before С, whatever the order on the title bar. A new
    // box has to be put in its alphabetical place here.
    QTest::newRow("main window") << Kind::Main << QStringList{"Закрыть", "Свернуть"};
    QTest::newRow("dialog") << Kind::Tool << QStringList{"Закрыть"};
}

void WindowFrameTest::captionBoxesAreNamed()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, names);
    FramedWindow framed(kind, {200, 100});
    QVERIFY(framed.showActive());
    QCOMPARE(accessibleButtons(framed.window).keys(), names);
}

void WindowFrameTest::closeBoxClosesTheWindow_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("main window") << Kind::Main;
    QTest::newRow("dialog") << Kind::Tool;
}

void WindowFrameTest::closeBoxClosesTheWindow()
{
    QFETCH(Kind, kind);
    FramedWindow framed(kind, {200, 100});
    QVERIFY(framed.showActive());
    // value() gives a null pointer for a name that was not found, so the next line fails the test
    // instead of calling through it.
    QAccessibleInterface* close = accessibleButtons(framed.window).value(QStringLiteral("Закрыть"));
    QVERIFY(close && close->actionInterface());
    // Presses the box as a screen reader would, through its accessible action, with no mouse
    // position involved.
    close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!framed.window.isVisible()); // a pressed button clicks after a short animation
}

void WindowFrameTest::minimizeBoxMinimizesTheWindow()
{
    FramedWindow framed;
    QVERIFY(framed.showActive());
    // Rules out a window that was minimized from the start.
    QVERIFY(!(framed.window.windowState() & Qt::WindowMinimized));
    QAccessibleInterface* minimize = accessibleButtons(framed.window).value(QStringLiteral("Свернуть"));
    QVERIFY(minimize && minimize->actionInterface());
    minimize->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Waits, as for the close box, because the click follows the press action a moment later.
    QTRY_VERIFY(framed.window.windowState() & Qt::WindowMinimized);
}

void WindowFrameTest::titleChangeRepaintsTheCaption()
{
    FramedWindow framed;
    PaintCounter counter;
    // The filter sees the events of the frame itself, not those of its children, so the caption's
    // repaint has to arrive as a paint of the frame.
    framed.frame->installEventFilter(&counter);
    QVERIFY(framed.showActive());
    // Lets the paints of showing and activating die down, so that the count can rise again only
    // after the title changes.
    QVERIFY(counter.settle());
    framed.window.setWindowTitle(QStringLiteral("Ostrel 2"));
    QTRY_VERIFY(counter.paints > 0);
}

void WindowFrameTest::clientGetsExactlyItsSize_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QPoint>("clientAt");
    // `clientAt` is the client's top-left corner in its parent: 4 from the left for both kinds,
    // and 26 down in a main window against 20 in a dialog.
    QTest::newRow("main window") << Kind::Main << QSize(602, 448) << QPoint(4, 26);
    QTest::newRow("new game dialog") << Kind::Tool << QSize(138, 128) << QPoint(4, 20);
    QTest::newRow("result dialog") << Kind::Tool << QSize(350, 144) << QPoint(4, 20);
}

void WindowFrameTest::clientGetsExactlyItsSize()
{
    QFETCH(Kind, kind);
    QFETCH(QSize, clientSize);
    QFETCH(QPoint, clientAt);
    FramedWindow framed(kind, clientSize);
    QVERIFY(framed.showActive());
    QCOMPARE(framed.client->geometry(), QRect(clientAt, clientSize));
    // The frame adds 4 on the left, right and bottom, and clientAt.y() on top. A main window of
    // 602 x 448 comes to 610 x 478, the new game dialog of 138 x 128 to 146 x 152.
    QCOMPARE(framed.window.size(), clientSize + QSize(8, clientAt.y() + 4));
}

QTEST_MAIN(WindowFrameTest)
#include "WindowFrameTest.moc"
