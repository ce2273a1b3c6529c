// The Result dialog: its controls, the result it shows, and the lock of its
// buttons, on Qt's real timers.

#include "support/DialogDriver.h"
#include "support/SkinnedTestMain.h"
#include "windows/dialogs/ResultDialog.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

using namespace ostrel;
using namespace std::chrono_literals;
using ostrel::test::button;

namespace {

const QString kOk = QStringLiteral("OK");
const QString kRestart = QStringLiteral("Попробовать ещё");

enum class Input { ClickOk, ClickRestart, Enter, Escape };

void give(ResultDialog& dialog, Input input)
{
    switch (input) {
    case Input::ClickOk:
        QTest::mouseClick(button(dialog, kOk), Qt::LeftButton);
        break;
    case Input::ClickRestart:
        QTest::mouseClick(button(dialog, kRestart), Qt::LeftButton);
        break;
    case Input::Enter:
        test::pressKey(dialog, Qt::Key_Return);
        break;
    case Input::Escape:
        test::pressKey(dialog, Qt::Key_Escape);
        break;
    }
}

void addInputColumn()
{
    QTest::addColumn<Input>("input");
}

QLabel* summaryOf(ResultDialog& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Результат")))
            return label;
    }
    return nullptr;
}

bool buttonsEnabled(ResultDialog& dialog)
{
    return button(dialog, kOk)->isEnabled() && button(dialog, kRestart)->isEnabled();
}

bool buttonsDisabled(ResultDialog& dialog)
{
    return !button(dialog, kOk)->isEnabled() && !button(dialog, kRestart)->isEnabled();
}

// A lock short enough for tests that only need it to end.
constexpr std::chrono::milliseconds kShortLock{300};
// A lock no machine is slow enough to see the end of, for tests of what
// happens while it holds.
constexpr std::chrono::milliseconds kLongLock{60'000};

// Opens the dialog as the main window does and waits until it is on screen.
bool present(ResultDialog& dialog, int level, const QString& difficulty, Outcome outcome)
{
    dialog.present(level, difficulty, outcome);
    return QTest::qWaitForWindowExposed(&dialog);
}

// Delivers what the input before it queued: a call queued now runs after
// everything queued earlier.
bool deliverQueued(QObject& context)
{
    bool delivered = false;
    QMetaObject::invokeMethod(&context, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&delivered] { return delivered; });
}

// Waits for the lock to end; returns how long it took, or -1.
qint64 waitForUnlock(ResultDialog& dialog, const QElapsedTimer& sinceShown)
{
    if (!QTest::qWaitFor([&] { return buttonsEnabled(dialog); }, 10'000 + int(ResultDialog::kLock.count())))
        return -1;
    return sinceShown.elapsed();
}

} // namespace

class ResultDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The pad on the left; to its right, top to bottom: the result, its
    // bar, a line, and the two buttons, each wide enough for its caption.
    void controlsReadDownBesideThePad()
    {
        ResultDialog dialog(nullptr);
        dialog.show();

        QLabel* picture = nullptr;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->accessibleName() == QStringLiteral("Игровой пульт"))
                picture = label;
        }
        QVERIFY(picture);
        const QPixmap pad = picture->pixmap();
        QCOMPARE(pad.deviceIndependentSize().toSize(), QSize(128, 128));
        QVERIFY(pad.hasAlphaChannel());
        QCOMPARE(picture->size(), QSize(128, 128));

        QLabel* summary = nullptr;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label != picture)
                summary = label;
        }
        QVERIFY(summary);
        QCOMPARE(summary->alignment(), Qt::AlignCenter);

        auto* bar = dialog.findChild<QProgressBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 20);
        QVERIFY(!bar->accessibleName().isEmpty());

        auto* ok = qobject_cast<QPushButton*>(button(dialog, kOk));
        auto* restart = qobject_cast<QPushButton*>(button(dialog, kRestart));
        QVERIFY(ok && restart);
        QVERIFY(restart->isDefault());
        QVERIFY(!ok->isDefault());
        QCOMPARE(ok->size(), restart->size());
        QVERIFY(ok->width() >= ok->sizeHint().width() && restart->width() >= restart->sizeHint().width());

        QWidget* line = nullptr;
        for (QWidget* child : ok->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QPoint centre = child->geometry().center();
            if (centre.y() > bar->geometry().bottom() && centre.y() < ok->geometry().top())
                line = child;
        }
        QVERIFY2(line, "no line between the bar and the buttons");

        const QRect client = ok->parentWidget()->rect();
        QCOMPARE(client.size(), ResultDialog::kClientSize);
        const QWidget* column[] = {summary, bar, ok, restart};
        int below = client.top();
        for (const QWidget* control : column) {
            const QRect r = control->geometry();
            QVERIFY2(client.contains(r), control->metaObject()->className());
            QVERIFY2(r.left() > picture->geometry().right(), control->metaObject()->className());
            QVERIFY2(r.top() > below, control->metaObject()->className());
            below = r.bottom();
        }
        QVERIFY(client.contains(picture->geometry()));
    }

    void showsTheResult_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QString>("caption");

        const QString lost = QStringLiteral("Результат игры");
        QTest::newRow("nothing answered") << 0 << QStringLiteral("Лёгкий") << Outcome::Lost
                                          << QStringLiteral("Результат: 0.\nУровень сложности: Лёгкий.") << 0 << lost;
        QTest::newRow("some rounds") << 7 << QStringLiteral("Средний") << Outcome::Lost
                                     << QStringLiteral("Результат: 7.\nУровень сложности: Средний.") << 7 << lost;
        QTest::newRow("bar just full") << 20 << QStringLiteral("Средний") << Outcome::Lost
                                       << QStringLiteral("Результат: 20.\nУровень сложности: Средний.") << 20 << lost;
        QTest::newRow("past the bar") << 25 << QStringLiteral("Нереальный") << Outcome::Lost
                                      << QStringLiteral("Результат: 25.\nУровень сложности: Нереальный.") << 20 << lost;
        QTest::newRow("won") << 98 << QStringLiteral("Нереальный") << Outcome::Won
                             << QStringLiteral("Результат: 98.\nУровень сложности: Нереальный.") << 20
                             << QStringLiteral("Результат игры: победа!");
    }
    void showsTheResult()
    {
        QFETCH(int, level);
        QFETCH(QString, difficulty);
        QFETCH(Outcome, outcome);
        QFETCH(QString, text);
        QFETCH(int, bar);
        QFETCH(QString, caption);

        // A dialog that showed another game first: nothing of it may linger.
        ResultDialog dialog(nullptr);
        QVERIFY(present(dialog, 11, QStringLiteral("Средний"), outcome == Outcome::Won ? Outcome::Lost : Outcome::Won));
        dialog.close();
        QVERIFY(present(dialog, level, difficulty, outcome));

        QLabel* summary = summaryOf(dialog);
        QVERIFY(summary);
        QCOMPARE(summary->text(), text);
        QCOMPARE(dialog.findChild<QProgressBar*>()->value(), bar);
        QCOMPARE(dialog.windowTitle(), caption);
    }

    // The faces standing in for the classic ones run wider; no line may lose its ends.
    void summaryFitsItsLabel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("difficulty");
        QTest::newRow("easy") << 0 << QStringLiteral("Лёгкий");
        QTest::newRow("medium") << 25 << QStringLiteral("Средний");
        QTest::newRow("unreal") << 100 << QStringLiteral("Нереальный");
    }
    void summaryFitsItsLabel()
    {
        QFETCH(int, level);
        QFETCH(QString, difficulty);

        ResultDialog dialog(nullptr);
        QVERIFY(present(dialog, level, difficulty, Outcome::Lost));
        QLabel* summary = summaryOf(dialog);
        QVERIFY(summary);
        const QFontMetrics metrics(summary->font());
        const QStringList lines = summary->text().split(QLatin1Char('\n'));
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const int height = metrics.lineSpacing() * int(lines.size());
        const QRect space = summary->contentsRect();

        QCOMPARE(lines.size(), 2);
        QVERIFY2(widest <= space.width(), qPrintable(QStringLiteral("%1 px wide").arg(widest)));
        QVERIFY2(height <= space.height(), qPrintable(QStringLiteral("%1 px high").arg(height)));
    }

    // While the lock holds, nothing the player does reaches a button.
    void lockedButtonsIgnoreInput_data()
    {
        addInputColumn();
        QTest::newRow("click OK") << Input::ClickOk;
        QTest::newRow("click restart") << Input::ClickRestart;
        QTest::newRow("Enter") << Input::Enter;
        QTest::newRow("Esc") << Input::Escape;
    }
    void lockedButtonsIgnoreInput()
    {
        QFETCH(Input, input);

        ResultDialog dialog(nullptr, kLongLock);
        QSignalSpy restarted(&dialog, &ResultDialog::restartRequested);
        QVERIFY(present(dialog, 3, QStringLiteral("Лёгкий"), Outcome::Lost));
        QVERIFY(test::activate(dialog));
        give(dialog, input);
        QVERIFY(deliverQueued(dialog));

        QVERIFY(dialog.isVisible());
        QVERIFY(buttonsDisabled(dialog));
        QCOMPARE(restarted.count(), 0);
    }

    void closeBoxWorksDuringTheLock()
    {
        ResultDialog dialog(nullptr, kLongLock);
        QSignalSpy restarted(&dialog, &ResultDialog::restartRequested);
        QVERIFY(present(dialog, 3, QStringLiteral("Лёгкий"), Outcome::Lost));
        QVERIFY(buttonsDisabled(dialog));
        test::pressCloseBox(dialog);

        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY2(buttonsDisabled(dialog), "the close box waited for the lock");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(restarted.count(), 0);
    }

    // After the lock each input acts as its button, and the dialog closes.
    void unlockedButtonsAct_data()
    {
        addInputColumn();
        QTest::addColumn<bool>("restart");
        QTest::newRow("click OK") << Input::ClickOk << false;
        QTest::newRow("click restart") << Input::ClickRestart << true;
        QTest::newRow("Enter") << Input::Enter << true;
        QTest::newRow("Esc") << Input::Escape << false;
    }
    void unlockedButtonsAct()
    {
        QFETCH(Input, input);
        QFETCH(bool, restart);

        ResultDialog dialog(nullptr, kShortLock);
        QSignalSpy restarted(&dialog, &ResultDialog::restartRequested);
        bool openWhenSignalled = false;
        connect(&dialog, &ResultDialog::restartRequested, this, [&] { openWhenSignalled = dialog.isVisible(); });

        QElapsedTimer sinceShown;
        sinceShown.start();
        QVERIFY(present(dialog, 4, QStringLiteral("Средний"), Outcome::Lost));
        QVERIFY(test::activate(dialog));
        QVERIFY(waitForUnlock(dialog, sinceShown) >= 0);
        give(dialog, input);

        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(restarted.count(), restart ? 1 : 0);
        QCOMPARE(openWhenSignalled, restart);
    }

    // The one check of the real lock's length. Early is measured from before
    // the showing, so it is never short of the real length however late the
    // check gets its turn. Late is told by the order of two timers on the
    // same loop: one started after the lock and due a little after its end
    // fires after the unlock, however late a busy machine runs them both.
    void buttonsUnlockAfterThreeSeconds()
    {
        ResultDialog dialog(nullptr);
        QElapsedTimer sinceShown;
        sinceShown.start();
        dialog.present(4, QStringLiteral("Средний"), Outcome::Lost);
        std::optional<bool> unlockedBeforeDue;
        QTimer::singleShot(ResultDialog::kLock + 250ms, Qt::PreciseTimer, &dialog,
                           [&] { unlockedBeforeDue = buttonsEnabled(dialog); });
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const qint64 unlockedAfter = waitForUnlock(dialog, sinceShown);

        QVERIFY2(unlockedAfter >= ResultDialog::kLock.count(), qPrintable(QString::number(unlockedAfter)));
        QTRY_VERIFY(unlockedBeforeDue.has_value());
        QVERIFY2(*unlockedBeforeDue, "still locked 250 ms after the lock's end");
    }

    void aSecondShowingLocksAfresh()
    {
        constexpr std::chrono::milliseconds lock{1000};
        ResultDialog dialog(nullptr, lock);
        dialog.present(1, QStringLiteral("Лёгкий"), Outcome::Lost);
        // Halfway through the first showing's lock the dialog goes and comes
        // back. Had that lock run on, the buttons would unlock some 500 ms
        // into the second showing; on a machine too busy to run this timer
        // in time, the old lock is due at once, and unlocks it sooner still.
        QElapsedTimer sinceShown;
        QTimer::singleShot(lock / 2, Qt::PreciseTimer, &dialog, [&] {
            dialog.close();
            sinceShown.start();
            dialog.present(2, QStringLiteral("Лёгкий"), Outcome::Lost);
        });
        QTRY_VERIFY(sinceShown.isValid());
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const qint64 unlockedAfter = waitForUnlock(dialog, sinceShown);
        QVERIFY2(unlockedAfter >= lock.count(), qPrintable(QString::number(unlockedAfter)));
    }
};

OSTREL_SKINNED_TEST_MAIN(ResultDialogTest)
#include "ResultDialogTest.moc"
