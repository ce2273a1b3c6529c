// The New game dialog: its controls, the difficulty each choice starts, the
// choice kept between openings, the keyboard, and the close box.

#include "support/DialogDriver.h"
#include "support/SkinnedTestMain.h"
#include "windows/dialogs/NewGameDialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace ostrel;
using ostrel::test::button;

namespace {

const QString kEasy = QStringLiteral("Лёгкий");
const QString kMedium = QStringLiteral("Средний");
const QString kUnreal = QStringLiteral("Нереальный");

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
    return started.at(index).at(0).value<Difficulty>();
}

QString nameOf(const Difficulty& difficulty)
{
    return QString::fromUtf8(difficulty.name.data(), qsizetype(difficulty.name.size()));
}

int checkedCount(NewGameDialog& dialog)
{
    int count = 0;
    for (QRadioButton* choice : dialog.findChildren<QRadioButton*>())
        count += choice->isChecked() ? 1 : 0;
    return count;
}

} // namespace

class NewGameDialogTest : public QObject {
    Q_OBJECT

private slots:
    void controlsSitWhereDesigned_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QRect>("geometry"); // in the dialog's client area

        QTest::newRow("group") << QStringLiteral("Уровень сложности") << "GROUPBOX" << QRect(0, 0, 137, 89);
        QTest::newRow("easy") << kEasy << "RADIOBUTTON" << QRect(16, 16, 65, 22);
        QTest::newRow("medium") << kMedium << "RADIOBUTTON" << QRect(16, 40, 74, 22);
        QTest::newRow("unreal") << kUnreal << "RADIOBUTTON" << QRect(16, 64, 97, 22);
        QTest::newRow("start") << QStringLiteral("Старт") << "BUTTON" << QRect(6, 96, 123, 25);
    }
    void controlsSitWhereDesigned()
    {
        QFETCH(QString, caption);
        QFETCH(QString, section);
        QFETCH(QRect, geometry);

        NewGameDialog dialog(nullptr);
        QWidget* control = button(dialog, caption);
        if (!control) {
            for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
                if (group->title() == caption)
                    control = group;
            }
        }
        QVERIFY2(control, qPrintable(caption));
        QCOMPARE(QRect(control->mapTo(&dialog, QPoint(0, 0)), control->size()), geometry);
        QCOMPARE(control->property("skinSection").toString(), section);
    }

    void startIsTheDefaultButtonAndEasyIsCheckedFirst()
    {
        NewGameDialog dialog(nullptr);
        auto* start = qobject_cast<QPushButton*>(button(dialog, QStringLiteral("Старт")));
        QVERIFY(start);
        QVERIFY(start->isDefault());
        QCOMPARE(checkedCaption(dialog), kEasy);
        QCOMPARE(checkedCount(dialog), 1);
    }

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
        connect(&dialog, &NewGameDialog::startRequested, this, [&] { openWhenStarted = dialog.isVisible(); });

        test::whileModal(dialog, [&] {
            QTest::mouseClick(button(dialog, choice), Qt::LeftButton);
            QTest::mouseClick(button(dialog, QStringLiteral("Старт")), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));

        QCOMPARE(started.count(), 1);
        QCOMPARE(nameOf(sent(started, 0)), choice);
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
        QCOMPARE(nameOf(sent(started, 0)), kEasy);
    }

    void theLastChoiceIsCheckedOnTheNextOpening()
    {
        NewGameDialog dialog(nullptr);
        QSignalSpy started(&dialog, &NewGameDialog::startRequested);

        test::whileModal(dialog, [&] {
            QTest::mouseClick(button(dialog, kUnreal), Qt::LeftButton);
            QTest::mouseClick(button(dialog, QStringLiteral("Старт")), Qt::LeftButton);
        });
        dialog.exec();

        QString checkedOnReopening;
        test::whileModal(dialog, [&] {
            checkedOnReopening = checkedCaption(dialog);
            QTest::mouseClick(button(dialog, QStringLiteral("Старт")), Qt::LeftButton);
        });
        dialog.exec();

        QCOMPARE(checkedOnReopening, kUnreal);
        QCOMPARE(started.count(), 2);
        QCOMPARE(nameOf(sent(started, 1)), kUnreal);
        QCOMPARE(sent(started, 1).showInterval.count(), 100);
    }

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
        QCOMPARE(dialog.focusWidget(), button(dialog, checked));

        // Enter then starts what the arrows chose.
        test::pressKey(dialog, Qt::Key_Return);
        QCOMPARE(started.count(), 1);
        QCOMPARE(nameOf(sent(started, 0)), checked);
    }
};

OSTREL_SKINNED_TEST_MAIN(NewGameDialogTest)
#include "NewGameDialogTest.moc"
