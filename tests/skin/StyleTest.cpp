// Integration tests: real widgets drawn by the Skin style.
#include "ImageChecks.h"
#include "PaintCounter.h"
#include "windows/skin/Palette.h"
#include "windows/skin/Skin.h"

#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

// Share of the pixels on the gauge's middle row that carry the warm fill.
double warmShareOfMiddleRow(const QImage& image)
{
    // For the 17-pixel gauge this is row 8, with eight rows above and eight below.
    const int y = image.height() / 2;
    int warm = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        // Warm means red exceeds blue by more than 60: (200, 150, 100) counts, while a grey of any
        // brightness has a difference of 0 and does not.
        warm += (c.red() - c.blue() > 60) ? 1 : 0;
    }
    // Measured over the whole image, rim included, so even a full gauge stays a little under 1.0.
    return double(warm) / image.width();
}

} // namespace

using WidgetSetup = std::function<QWidget*(QWidget* parent)>;
// Lets a std::function travel through a QTest data table, which stores its values as metatypes.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(WidgetSetup)

class StyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gaugeFillFollowsItsValue_data();
    void gaugeFillFollowsItsValue();
    void defaultButtonStandsOut();
    void checkedMenuEntryShowsATick();
    void sunkenLineIsEngravedAcrossItsWidth();
    void idleWidgetsDoNotRepaint_data();
    void idleWidgetsDoNotRepaint();
};

void StyleTest::initTestCase()
{
    ostrel::Skin::activate();
}

void StyleTest::gaugeFillFollowsItsValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("share");
    QTest::newRow("empty") << 0 << 0.0;
    // The gauge runs from 0 to 20, so 10 is half.
    QTest::newRow("half") << 10 << 0.5;
    QTest::newRow("full") << 20 << 1.0;
}

void StyleTest::gaugeFillFollowsItsValue()
{
    QFETCH(int, value);
    QFETCH(double, share);
    QProgressBar gauge;
    gauge.setRange(0, 20);
    gauge.setValue(value);
    // A caption would be drawn across the row that is measured.
    gauge.setTextVisible(false);
    gauge.resize(198, 17);
    // Of 198 pixels the rim takes 4, leaving 194 to fill. Half full that is 97 / 198, about 0.49,
    // and full 194 / 198, about 0.98, both within the tolerance of 0.05.
    const double measured = warmShareOfMiddleRow(gauge.grab().toImage());
    // The groove's two-pixel rim on each side never fills.
    QVERIFY2(qAbs(measured - share) < 0.05, qPrintable(QString::number(measured)));
}

void StyleTest::defaultButtonStandsOut()
{
    QPushButton plain(QStringLiteral("OK"));
    QPushButton start(QStringLiteral("Старт"));
    start.setDefault(true);
    // Same caption on both, so only the default marking can make a difference.
    plain.setText(start.text());
    // Equal sizes give two images that can be compared point for point.
    plain.resize(123, 25);
    start.resize(123, 25);
    const double distance = ImageChecks::meanDistance(plain.grab().toImage(), start.grab().toImage());
    QVERIFY2(distance > 3.0, qPrintable(QString::number(distance)));
}

void StyleTest::checkedMenuEntryShowsATick()
{
    QMenu menu;
    QAction* sound = menu.addAction(QStringLiteral("Звук"));
    sound->setCheckable(true);
    // The menu is not shown, so it is given its size here. The gutter's rectangle takes its height
    // from it.
    menu.adjustSize();
    // The gutter on the left of the entry, where the tick goes.
    const auto gutter = [&] { return menu.grab(QRect(0, 0, 24, menu.height())).toImage(); };
    // Both pictures show the same rectangle of the same menu, so the check mark is all that
    // changes between them.
    const QImage off = gutter();
    sound->setChecked(true);
    const QImage on = gutter();
    const double distance = ImageChecks::meanDistance(off, on);
    QVERIFY2(distance > 5.0, qPrintable(QString::number(distance)));
    // A difference alone could be any change in the gutter; the tick must also make it warmer.
    QVERIFY(ImageChecks::meanWarmth(on) > ImageChecks::meanWarmth(off) + 5);
}

void StyleTest::sunkenLineIsEngravedAcrossItsWidth()
{
    // As under the board: a groove with its lit lip below, the etching of the
    // menus' separators and the group box, from end to end.
    QFrame line;
    line.setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // Two pixels high, one row for the groove and one for the lip, so nothing is left over for a
    // margin.
    line.resize(198, 2);
    const QImage image = line.grab().toImage();
    for (int x = 0; x < image.width(); ++x) {
        QCOMPARE(image.pixelColor(x, 0), ostrel::palette::etchDark);
        QCOMPARE(image.pixelColor(x, 1), ostrel::palette::etchLight);
    }
}

void StyleTest::idleWidgetsDoNotRepaint_data()
{
    // The column holds a function that makes the widget, not the widget, since its parent window
    // exists only once the test itself runs.
    QTest::addColumn<WidgetSetup>("setup");
    // A lambda has a type of its own, while a row takes only values of the column's exact type,
    // hence the explicit WidgetSetup.
    QTest::newRow("busy gauge") << WidgetSetup([](QWidget* parent) -> QWidget* {
        auto* gauge = new QProgressBar(parent);
        // An empty range puts QProgressBar in its busy state, which a style may animate without
        // end.
        gauge->setRange(0, 0);
        return gauge;
    });
    QTest::newRow("focused default button") << WidgetSetup([](QWidget* parent) -> QWidget* {
        auto* button = new QPushButton(QStringLiteral("Старт"), parent);
        button->setDefault(true);
        // The window is not shown yet; Qt keeps the request and gives the button the focus when
        // the window becomes active.
        button->setFocus();
        return button;
    });
    QTest::newRow("checked radio button") << WidgetSetup([](QWidget* parent) -> QWidget* {
        auto* radio = new QRadioButton(QStringLiteral("Лёгкий"), parent);
        radio->setChecked(true);
        return radio;
    });
    QTest::newRow("read-only memo") << WidgetSetup([](QWidget* parent) -> QWidget* {
        auto* memo = new QPlainTextEdit(QStringLiteral("1110010000101101010100011110010011010100"), parent);
        memo->setReadOnly(true);
        return memo;
    });
}

void StyleTest::idleWidgetsDoNotRepaint()
{
    QFETCH(WidgetSetup, setup);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QWidget* widget = setup(&window);
    layout->addWidget(widget);
    PaintCounter counter;
    // Installed before the window shows, so that the first paints are counted too and settle() has
    // them to wait for.
    widget->installEventFilter(&counter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(counter.settle()); // only then does the idle time start

    // Runs the event loop, so that a timer driving an animation or a blink has time to fire. The
    // count must still be zero afterwards, so a single repaint fails the row.
    QTest::qWait(600);
    QCOMPARE(counter.paints, 0);
}

QTEST_MAIN(StyleTest)
#include "StyleTest.moc"
