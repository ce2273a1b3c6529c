// The window each dialog opens in: caption, client size, frame, and its place
// over the game's window.

#include "support/DialogDriver.h"
#include "support/SkinnedTestMain.h"
#include "windows/dialogs/AboutBox.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/dialogs/ResultDialog.h"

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
}

// A stand-in for the game's window, of its size, away from the screen's corner.
std::unique_ptr<QWidget> gameWindow(QPoint at)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(QRect(at, QSize(602, 448)));
    window->show();
    return window;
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
        QCOMPARE(dialog->size(), clientSize);
        QCOMPARE(dialog->minimumSize(), clientSize);
        QCOMPARE(dialog->maximumSize() == clientSize, !sizeable);
    }

    void hasACloseBoxOnly_data() { addDialogRows(); }
    void hasACloseBoxOnly()
    {
        QFETCH(Factory, create);
        QFETCH(bool, sizeable);

        const auto dialog = create(nullptr);
        const Qt::WindowFlags flags = dialog->windowFlags();

        // Fixed dialogs get the small frame of a tool window; the About box a
        // normal, sizeable dialog frame.
        QCOMPARE(flags & Qt::WindowType_Mask, sizeable ? Qt::Dialog : Qt::Tool);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    }

    void opensCentredOnTheGameWindow_data() { addDialogRows(); }
    void opensCentredOnTheGameWindow()
    {
        QFETCH(Factory, create);

        auto host = gameWindow({40, 30});
        auto dialog = create(host.get());
        dialog->show();
        QCOMPARE(dialog->geometry().center(), host->geometry().center());

        // Reused: after the game's window has moved, the next opening follows it.
        dialog->hide();
        host->move(200, 120);
        dialog->show();
        QCOMPARE(dialog->geometry().center(), host->geometry().center());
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
