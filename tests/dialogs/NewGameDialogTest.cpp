// The New game dialog: its controls, the difficulty each choice starts, the
// choice kept between openings, the keyboard, and the close box.

#include "support/DialogDriver.h"
#include "support/SkinnedTestMain.h"
#include "windows/dialogs/DifficultyName.h"
#include "windows/dialogs/NewGameDialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

using namespace ostrel;
using ostrel::test::button;

namespace {

// These captions serve twice: to find the radio buttons and to compare with difficultyName() of
// the difficulty sent. Button text and difficulty name must therefore stay identical.
const QString kEasy = QStringLiteral("Лёгкий");
const QString kMedium = QStringLiteral("Средний");
const QString kUnreal = QStringLiteral("Нереальный");

// Gives the first checked choice, or an empty string when none is checked. It cannot notice a
// second checked button, so tests pair it with checkedCount().
QString checkedCaption(NewGameDialog& dialog)
{
    for (QRadioButton* choice : dialog.findChildren<QRadioButton*>()) {
        if (choice->isChecked())
            return choice->text();
    }
    return {};
}

// The difficulty in the dialog's index-th start signal.
Difficulty sent(const QSignalSpy& started, qsizetype index)
{
    // Each spy entry is the argument list of one emission, and the difficulty is its first
    // argument. The index must be below the spy's count, so callers compare the count first.
    return started.at(index).at(0).value<Difficulty>();
}

int checkedCount(NewGameDialog& dialog)
{
    int count = 0;
    for (QRadioButton* choice : dialog.findChildren<QRadioButton*>())
        count += choice->isChecked() ? 1 : 0;
    return count;
}

} // namespace

// Two ways of driving the dialog are used: tests of the exec() result arrange their input
// beforehand with whileModal(), while the arrow key test shows the dialog without a nested loop
// and sends keys directly.
class NewGameDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The choices stand in the group in the order of difficulty, one under
    // another, each wide enough for its caption; Start is under the group.
    void controlsReadDownInOrder()
    {
        NewGameDialog dialog(nullptr);
        dialog.show();
        auto* group = dialog.findChild<QGroupBox*>();
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("Уровень сложности"));
        // geometry() is relative to a widget's parent, so the client area is taken from the
        // group's parent. Start's position further down is compared in the same coordinates, which
        // holds only while both share that parent.
        const QRect client = group->parentWidget()->rect();
        QCOMPARE(client.size(), NewGameDialog::kClientSize);
        QVERIFY(client.contains(group->geometry()));

        // Carries the previous choice's bottom edge. QRect's bottom() is the last row inside the
        // rectangle, so a choice with top 20 and height 17 ends at 36 and the next must start at
        // 37 or lower. Starting from 0, the first choice must leave the group's top row free.
        int below = 0;
        // Negative means no choice has been placed yet; the first one sets the edge that the
        // others must match exactly.
        int left = -1;
        for (const QString& caption : {kEasy, kMedium, kUnreal}) {
            QAbstractButton* choice = button(dialog, caption);
            QVERIFY2(choice, qPrintable(caption));
            QCOMPARE(choice->parentWidget(), group);
            const QRect r = choice->geometry();
            QVERIFY2(group->rect().contains(r), qPrintable(caption));
            QVERIFY2(r.top() > below, qPrintable(caption));
            QVERIFY2(left < 0 || r.left() == left, qPrintable(caption));
            const QStyle* style = choice->style();
            // The caption shares the width with the round indicator and the gap after it. With an
            // indicator of 13, a gap of 6 and a caption of 40 pixels, 59 are needed: a button 59
            // wide passes and one of 58 cuts its text.
            const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, choice) +
                               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, choice) +
                               choice->fontMetrics().horizontalAdvance(caption);
            QVERIFY2(r.width() >= needed, qPrintable(QStringLiteral("%1: %2 px of %3").arg(caption).arg(r.width()).arg(needed)));
            below = r.bottom();
            left = r.left();
        }

        QAbstractButton* start = button(dialog, QStringLiteral("Старт"));
        QVERIFY(start);
        QVERIFY(start->geometry().top() > group->geometry().bottom());
        QVERIFY(client.contains(start->geometry()));
        QVERIFY(start->width() >= start->sizeHint().width());
    }

    void startIsTheDefaultButtonAndEasyIsCheckedFirst()
    {
        NewGameDialog dialog(nullptr);
        // isDefault() belongs to QPushButton, not to the QAbstractButton the helper returns, hence
        // the cast; it yields null if Start is another kind of button.
        auto* start = qobject_cast<QPushButton*>(button(dialog, QStringLiteral("Старт")));
        QVERIFY(start);
        QVERIFY(start->isDefault());
        QCOMPARE(checkedCaption(dialog), kEasy);
        QCOMPARE(checkedCount(dialog), 1);
    }

    // The interval halves at each step, 400, 200, 100, while the base length grows 2, 3, 5. A
    // change to the difficulty settings has to be repeated in these rows.
    void startSendsTheCheckedDifficulty_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("showIntervalMs");
        QTest::addColumn<int>("baseLength");

        QTest::newRow("easy") << kEasy << 400 << 2;
        QTest::newRow("medium") << kMedium << 200 << 3;
        QTest::newRow("unreal") << kUnreal << 100 << 5;
    }
    void startSendsTheCheckedDifficulty()
    {
        QFETCH(QString, choice);
        QFETCH(int, showIntervalMs);
        QFETCH(int, baseLength);

        NewGameDialog dialog(nullptr);
        QSignalSpy started(&dialog, &NewGameDialog::startRequested);
        // The signal must arrive while the dialog is still up, so the game
        // starts before the player sees the board again.
        bool openWhenStarted = false;
        // Within one thread the lambda runs during the emission itself, so it records visibility
        // at that moment. Reading it after exec() would be too late, as the dialog is hidden by
        // then.
        connect(&dialog, &NewGameDialog::startRequested, this, [&] { openWhenStarted = dialog.isVisible(); });

        // exec() does not return until the dialog closes, so the clicks have to be arranged before
        // it is called. The last of them, on Start, is what ends it.
        test::whileModal(dialog, [&] {
            QTest::mouseClick(button(dialog, choice), Qt::LeftButton);
            QTest::mouseClick(button(dialog, QStringLiteral("Старт")), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));

        QCOMPARE(started.count(), 1);
        // The name proves that the right choice was sent; the two numbers below prove that its
        // settings came with it.
        QCOMPARE(difficultyName(sent(started, 0)), choice);
        QCOMPARE(sent(started, 0).showInterval.count(), showIntervalMs);
        QCOMPARE(sent(started, 0).baseLength, baseLength);
        QVERIFY(openWhenStarted);
    }

    void enterStartsTheGame()
    {
        NewGameDialog dialog(nullptr);
        QSignalSpy started(&dialog, &NewGameDialog::startRequested);
        test::whileModal(dialog, [&] {
            QVERIFY(test::activate(dialog));
            test::pressKey(dialog, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(started.count(), 1);
        // No choice was clicked, so Enter must start the one checked at first.
        QCOMPARE(difficultyName(sent(started, 0)), kEasy);
    }

    void theLastChoiceIsCheckedOnTheNextOpening()
    {
        // One object serves both openings, since the choice is remembered in the dialog and a new
        // one would begin with the easy choice again.
        NewGameDialog dialog(nullptr);
        QSignalSpy started(&dialog, &NewGameDialog::startRequested);

        test::whileModal(dialog, [&] {
            QTest::mouseClick(button(dialog, kUnreal), Qt::LeftButton);
            QTest::mouseClick(button(dialog, QStringLiteral("Старт")), Qt::LeftButton);
        });
        dialog.exec();

        QString checkedOnReopening;
        test::whileModal(dialog, [&] {
            // Read before Start is clicked, so it shows what the reopened dialog offered and not
            // the result of any input in this opening.
            checkedOnReopening = checkedCaption(dialog);
            QTest::mouseClick(button(dialog, QStringLiteral("Старт")), Qt::LeftButton);
        });
        dialog.exec();

        QCOMPARE(checkedOnReopening, kUnreal);
        QCOMPARE(started.count(), 2);
        // Index 1 is the second emission: the kept choice must be sent as well as shown.
        QCOMPARE(difficultyName(sent(started, 1)), kUnreal);
        QCOMPARE(sent(started, 1).showInterval.count(), 100);
    }

    // Medium is checked before closing, so the test also shows that picking a difficulty starts
    // nothing by itself.
    void closeBoxStartsNothing()
    {
        NewGameDialog dialog(nullptr);
        QSignalSpy started(&dialog, &NewGameDialog::startRequested);

        test::whileModal(dialog, [&] {
            QTest::mouseClick(button(dialog, kMedium), Qt::LeftButton);
            test::pressCloseBox(dialog);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(started.count(), 0);
    }

    // Each row starts from the easy choice. Right acts as Down and Left as Up, so "down, left"
    // goes from easy to medium and back, and "down, down, up" passes through unreal to end on
    // medium.
    void arrowKeysMoveTheChoice_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("checked");

        QTest::newRow("down") << QList<int>{Qt::Key_Down} << kMedium;
        QTest::newRow("right") << QList<int>{Qt::Key_Right} << kMedium;
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << kUnreal;
        QTest::newRow("down, down, up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << kMedium;
        QTest::newRow("down, left") << QList<int>{Qt::Key_Down, Qt::Key_Left} << kEasy;
    }
    void arrowKeysMoveTheChoice()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, checked);

        NewGameDialog dialog(nullptr);
        QSignalSpy started(&dialog, &NewGameDialog::startRequested);
        QVERIFY(test::showActive(dialog));
        for (int key : keys)
            test::pressKey(dialog, key);

        QCOMPARE(checkedCaption(dialog), checked);
        QCOMPARE(checkedCount(dialog), 1);
        // The focus must travel with the check mark, or the next arrow key would move from the
        // wrong button.
        QCOMPARE(dialog.focusWidget(), button(dialog, checked));

        // Enter then starts what the arrows chose.
        test::pressKey(dialog, Qt::Key_Return);
        // Compared without waiting, so the start signal must be sent before pressKey() returns.
        QCOMPARE(started.count(), 1);
        QCOMPARE(difficultyName(sent(started, 0)), checked);
    }
};

OSTREL_SKINNED_TEST_MAIN(NewGameDialogTest)
#include "NewGameDialogTest.moc"
