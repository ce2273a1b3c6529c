// The window each dialog opens in: caption, client size, the game's own
// tool frame, its place over the game's window, and the activation handed
// back when it closes.

#include "support/DialogDriver.h"
#include "support/SkinnedTestMain.h"
#include "windows/dialogs/AboutBox.h"
#include "windows/dialogs/HelpDialog.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/dialogs/ResultDialog.h"
#include "windows/skin/WindowFrame.h"

#include <QAccessible>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

using namespace ostrel;

namespace {

using Factory = std::function<std::unique_ptr<QDialog>(QWidget*)>;

void addDialogRows()
{
    QTest::addColumn<Factory>("create");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<bool>("sizeable");

    QTest::newRow("new game") << Factory([](QWidget* p) { return std::make_unique<NewGameDialog>(p); })
                              << QStringLiteral("Новая игра") << QSize(138, 128) << false;
    QTest::newRow("result") << Factory([](QWidget* p) { return std::make_unique<ResultDialog>(p); })
                            << QStringLiteral("Результат игры") << QSize(350, 144) << false;
    QTest::newRow("about") << Factory([](QWidget* p) { return std::make_unique<AboutBox>(p); })
                           << QStringLiteral("О программе") << QSize(310, 263) << true;
    // As tall as its text needs in the face at hand.
    QTest::newRow("help") << Factory([](QWidget* p) { return std::make_unique<HelpDialog>(p, QStringLiteral("Правила")); })
                          << QStringLiteral("Справка") << QSize(HelpDialog::kClientWidth, 0) << false;
}

// A stand-in for the game's window, of its size, away from the screen's corner.
std::unique_ptr<QWidget> gameWindow(QPoint at)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(QRect(at, QSize(602, 448)));
    window->show();
    return window;
}

// Where a screen reader finds push buttons in the window, by name, in its coordinates.
QMap<QString, QRect> accessibleButtons(QWidget& window)
{
    QMap<QString, QRect> buttons;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* node = pending.takeFirst();
        if (node->role() == QAccessible::PushButton)
            buttons.insert(node->text(QAccessible::Name),
                           QRect(window.mapFromGlobal(node->rect().topLeft()), node->rect().size()));
        for (int i = 0; i < node->childCount(); ++i)
            pending << node->child(i);
    }
    return buttons;
}

// The frame's caption strip as drawn, from its left end up to `right`.
QImage captionStrip(QWidget& window, int right)
{
    return window.grab(QRect(1, 1, right - 1, WindowFrame::titleBarHeight(WindowFrame::Kind::Tool) - 1)).toImage();
}

} // namespace

class DialogFrameTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithItsCaptionAndClientSize_data() { addDialogRows(); }
    void opensWithItsCaptionAndClientSize()
    {
        QFETCH(Factory, create);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        QFETCH(bool, sizeable);

        auto host = gameWindow({40, 30});
        auto dialog = create(host.get());
        dialog->show();

        QCOMPARE(dialog->windowTitle(), caption);
        if (clientSize.height() == 0)
            clientSize.setHeight(dialog->contentsRect().height());
        QCOMPARE(dialog->contentsRect().size(), clientSize);
        const QSize outer = WindowFrame::outerSize(WindowFrame::Kind::Tool, clientSize);
        QCOMPARE(dialog->size(), outer);
        QCOMPARE(dialog->minimumSize(), outer);
        QCOMPARE(dialog->maximumSize() == outer, !sizeable);
    }

    // However narrow the dialog, its caption is drawn in full: the strip
    // looks as it does on a window wide enough for any caption.
    void titleBarShowsTheWholeCaption_data() { addDialogRows(); }
    void titleBarShowsTheWholeCaption()
    {
        QFETCH(Factory, create);
        QFETCH(QString, caption);

        auto host = gameWindow({40, 30});
        auto dialog = create(host.get());
        QDialog wide(nullptr, WindowFrame::dialogFlags());
        wide.setWindowTitle(caption);
        wide.resize(600, 100);
        WindowFrame::addToolFrame(wide);
        dialog->show();
        wide.show();
        QVERIFY(test::activate(*host)); // both captions in the inactive tint

        const int closeBoxLeft = accessibleButtons(*dialog).value(QStringLiteral("Закрыть")).left();
        QVERIFY(closeBoxLeft > dialog->width() / 2);
        QCOMPARE(captionStrip(*dialog, closeBoxLeft), captionStrip(wide, closeBoxLeft));
    }

    void hasACloseBoxOnly_data() { addDialogRows(); }
    void hasACloseBoxOnly()
    {
        QFETCH(Factory, create);

        const auto dialog = create(nullptr);
        QVERIFY(test::showActive(*dialog));
        QStringList inTitleBar;
        const QMap<QString, QRect> buttons = accessibleButtons(*dialog);
        for (auto it = buttons.begin(); it != buttons.end(); ++it) {
            if (it.value().bottom() < dialog->contentsRect().top())
                inTitleBar << it.key();
        }
        QCOMPARE(inTitleBar, QStringList{QStringLiteral("Закрыть")});

        // The frame is drawn by the game, not by the platform, which may
        // still close the window. Every window manager focuses, places and
        // moves a dialog; some never focus a tool window.
        const Qt::WindowFlags flags = dialog->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void opensCentredOnTheGameWindow_data() { addDialogRows(); }
    void opensCentredOnTheGameWindow()
    {
        QFETCH(Factory, create);

        auto host = gameWindow({40, 30});
        auto dialog = create(host.get());
        const auto clientCentre = [&] { return dialog->geometry().topLeft() + dialog->contentsRect().center(); };
        dialog->show();
        QCOMPARE(clientCentre(), host->geometry().center());

        // Reused: after the game's window has moved, the next opening follows it.
        dialog->hide();
        host->move(200, 120);
        dialog->show();
        QCOMPARE(clientCentre(), host->geometry().center());
    }

    // Whichever way it closes, the game's window is active again, so its
    // keys and shortcuts work at once: some window managers leave the
    // focus nowhere when a dialog goes.
    void closingActivatesTheGameWindow_data()
    {
        QTest::addColumn<Factory>("create");
        QTest::addColumn<bool>("byCloseBox");
        const std::pair<const char*, Factory> dialogs[] = {
            {"new game", [](QWidget* p) { return std::make_unique<NewGameDialog>(p); }},
            {"result", [](QWidget* p) { return std::make_unique<ResultDialog>(p); }},
            {"about", [](QWidget* p) { return std::make_unique<AboutBox>(p); }},
            {"help", [](QWidget* p) { return std::make_unique<HelpDialog>(p, QStringLiteral("Правила")); }},
        };
        for (const auto& [name, create] : dialogs) {
            QTest::addRow("%s, close box", name) << create << true;
            QTest::addRow("%s, a button", name) << create << false;
        }
    }
    void closingActivatesTheGameWindow()
    {
        QFETCH(Factory, create);
        QFETCH(bool, byCloseBox);

        auto host = gameWindow({40, 30});
        auto dialog = create(host.get());
        dialog->open();
        QVERIFY(test::activate(*dialog));
        if (byCloseBox)
            test::pressCloseBox(*dialog);
        else
            dialog->accept();
        QVERIFY(!dialog->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), host.get());
    }

    void staysOnScreenNearTheScreensEdge_data() { addDialogRows(); }
    void staysOnScreenNearTheScreensEdge()
    {
        QFETCH(Factory, create);

        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        auto host = gameWindow(screen.topLeft() - QPoint(500, 400));
        auto dialog = create(host.get());
        dialog->show();
        QVERIFY2(screen.contains(dialog->frameGeometry()),
                 qPrintable(QStringLiteral("dialog at %1,%2").arg(dialog->x()).arg(dialog->y())));
    }
};

OSTREL_SKINNED_TEST_MAIN(DialogFrameTest)
#include "DialogFrameTest.moc"
