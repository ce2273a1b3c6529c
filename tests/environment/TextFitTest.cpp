// Every text of the game's windows is whole: no label, button, group title
// or menu title loses its ends to its rectangle, whichever face stands in
// for the ones the skin asks for. Run with the machine's fonts and again
// with a single, wider serif face.

#include "support/SilentOutput.h"
#include "support/SkinnedTestMain.h"
#include "windows/MainWindow.h"
#include "windows/QtScheduler.h"
#include "windows/dialogs/AboutBox.h"
#include "windows/dialogs/HelpDialog.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/dialogs/ResultDialog.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace ostrel;

namespace {

// Opens one window over the game's window and returns it, shown.
using Opener = std::function<QWidget*(MainWindow&)>;

QString describe(const QWidget& widget, const QString& text, QSize needed, QSize has)
{
    return QStringLiteral("%1 \"%2\" needs %3x%4 px, has %5x%6")
        .arg(QLatin1String(widget.metaObject()->className()), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(has.width())
        .arg(has.height());
}

// The text's size in `font`, line by line as a label sets plain text, or
// wrapped at `width` when `wrapAt` is set.
QSize textSize(const QFont& font, const QString& text, std::optional<int> wrapAt = std::nullopt)
{
    const QFontMetrics metrics(font);
    if (wrapAt)
        return metrics.boundingRect(QRect(0, 0, *wrapAt, 1 << 20), Qt::TextWordWrap, text).size();
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const auto count = static_cast<int>(lines.size());
    return {width, count * metrics.height() + (count - 1) * metrics.leading()};
}

void checkFits(QStringList& cut, const QWidget& widget, const QString& text, QSize needed, QRect room)
{
    if (needed.width() > room.width() || needed.height() > room.height())
        cut << describe(widget, text, needed, room.size());
}

void checkButton(QStringList& cut, const QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    checkFits(cut, button, button.text(), textSize(button.font(), button.text()), room);
}

void checkGroupTitle(QStringList& cut, const QGroupBox& group)
{
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
    // The title is drawn in the middle of its rectangle, which the box clips.
    const QSize text = textSize(group.font(), group.title());
    if (!group.rect().contains(label) || text.width() > label.width() || text.height() > label.height())
        cut << describe(group, group.title(), label.size(), label.intersected(group.rect()).size());
}

void checkMenuBar(QStringList& cut, const QMenuBar& bar)
{
    for (QAction* action : bar.actions()) {
        const QRect room = bar.actionGeometry(action);
        if (!bar.rect().contains(room))
            cut << describe(bar, action->text(), room.size(), bar.size());
    }
}

// Every text of `window` that does not fit where it is drawn.
QStringList cutTexts(QWidget& window)
{
    QStringList cut;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->text().isEmpty()) {
            const QRect room = label->contentsRect();
            const auto wrapAt = label->wordWrap() ? std::optional(room.width()) : std::nullopt;
            checkFits(cut, *label, label->text(), textSize(label->font(), label->text(), wrapAt), room);
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
            checkButton(cut, *radio, QStyle::SE_RadioButtonContents);
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget); button && !button->text().isEmpty()) {
            checkButton(cut, *button, QStyle::SE_PushButtonContents);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            checkGroupTitle(cut, *group);
        } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            checkMenuBar(cut, *bar);
        }
    }
    return cut;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsWhole_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::newRow("main window") << Opener([](MainWindow& main) { return &main; });
        QTest::newRow("new game") << Opener([](MainWindow& main) {
            main.openNewGame();
            return main.findChild<NewGameDialog*>();
        });
        // The longest difficulty name, and a result of three digits, in the
        // Result that the window builds with its first game.
        QTest::newRow("result") << Opener([](MainWindow& main) {
            main.startGame(kDifficulties[0]);
            auto* result = main.findChild<ResultDialog*>();
            result->present(100, QStringLiteral("Нереальный"), Outcome::Won);
            return result;
        });
        QTest::newRow("about") << Opener([](MainWindow& main) {
            main.openAbout();
            return main.findChild<AboutBox*>();
        });
        QTest::newRow("help") << Opener([](MainWindow& main) {
            main.openHelp();
            return main.findChild<HelpDialog*>();
        });
    }
    void everyTextIsWhole()
    {
        QFETCH(Opener, open);
        QtScheduler scheduler;
        MainWindow main(scheduler, std::make_unique<testing::SilentOutput>(), [] { return 1u; });
        main.show();
        QWidget* window = open(main);
        QVERIFY(window && window->isVisible());
        window->grab(); // laid out and polished as on screen
        const QStringList cut = cutTexts(*window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

OSTREL_SKINNED_TEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
