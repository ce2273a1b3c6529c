// Unit tests: what the tile and button painters put on the screen, measured
// on the pixels.
#include "ImageChecks.h"
#include "windows/skin/BoardPainters.h"
#include "windows/skin/ControlPainters.h"

#include <QTest>

using ostrel::SkinState;
using ostrel::TileLook;

// These let the test tables store the enums in QVariant columns. The macro has to stand outside
// any namespace, hence its place above the anonymous one.
Q_DECLARE_METATYPE(SkinState)
Q_DECLARE_METATYPE(TileLook)

namespace {

// Paints on the default 200 by 200 grey card. Pixels the painter leaves alone stay grey and count
// in every mean.
QImage tile(TileLook look, SkinState state)
{
    return ImageChecks::render([&](QPainter& p, const QRect& r) { ostrel::paint::tile(p, r, look, state); });
}

// Both pictures in a comparison come from here at 123 by 25, with isDefault left false, so only
// the state differs between them.
QImage button(SkinState state, bool isDefault = false)
{
    return ImageChecks::render([&](QPainter& p, const QRect& r) { ostrel::paint::button(p, r, state, isDefault); },
                               {123, 25});
}

} // namespace

class PaintersTest : public QObject {
    Q_OBJECT

private slots:
    void tileLooksAndStatesAreToldApart_data();
    void tileLooksAndStatesAreToldApart();
    void buttonStatesAreToldApart_data();
    void buttonStatesAreToldApart();
    void disabledTileLosesItsColour_data();
    void disabledTileLosesItsColour();
    void playersTurnIsWarmAndBrightShowIsCoolAndDim();
};

// Each row names two pictures and the mean RGB distance they must exceed. A uniform shift of 70 in
// every channel measures about 121 and clears 120, while 69 gives about 119.5 and does not.
void PaintersTest::tileLooksAndStatesAreToldApart_data()
{
    QTest::addColumn<TileLook>("lookA");
    QTest::addColumn<SkinState>("stateA");
    QTest::addColumn<TileLook>("lookB");
    QTest::addColumn<SkinState>("stateB");
    QTest::addColumn<double>("minDistance");
    using L = TileLook;
    using S = SkinState;
    // The two looks must differ at a glance; a state change must be plain to see.
    QTest::newRow("input look against passive look") << L::Input << S::Normal << L::Passive << S::Normal << 120.0;
    QTest::newRow("both looks under the mouse") << L::Input << S::Hover << L::Passive << S::Hover << 120.0;
    // The mean spreads a local change over all 40,000 pixels: changing 4,000 of them by 80 gives
    // exactly 8, which is not enough.
    QTest::newRow("input look hovered") << L::Input << S::Normal << L::Input << S::Hover << 8.0;
    QTest::newRow("input look pressed") << L::Input << S::Normal << L::Input << S::Pressed << 20.0;
    QTest::newRow("input look disabled") << L::Input << S::Normal << L::Input << S::Disabled << 40.0;
    QTest::newRow("passive look hovered") << L::Passive << S::Normal << L::Passive << S::Hover << 8.0;
    QTest::newRow("passive look pressed") << L::Passive << S::Normal << L::Passive << S::Pressed << 8.0;
    QTest::newRow("passive look disabled") << L::Passive << S::Normal << L::Passive << S::Disabled << 20.0;
    // The rows above compare only with Normal, and two states can both be far from Normal yet look
    // the same, so this pair needs its own row.
    QTest::newRow("passive pressed against disabled") << L::Passive << S::Pressed << L::Passive << S::Disabled << 6.0;
}

void PaintersTest::tileLooksAndStatesAreToldApart()
{
    QFETCH(TileLook, lookA);
    QFETCH(SkinState, stateA);
    QFETCH(TileLook, lookB);
    QFETCH(SkinState, stateB);
    QFETCH(double, minDistance);
    // The distance loops over the first picture's size and reads the same points in the second, so
    // both must be equally large.
    const double distance = ImageChecks::meanDistance(tile(lookA, stateA), tile(lookB, stateB));
    QVERIFY2(distance > minDistance, qPrintable(QStringLiteral("mean distance %1").arg(distance)));
}

void PaintersTest::buttonStatesAreToldApart_data()
{
    QTest::addColumn<SkinState>("state");
    QTest::addColumn<double>("minDistance");
    // The limits suit a small picture of 3,075 pixels. Its one-pixel outline has 292, so changing
    // only that by 50 gives about 4.7 and passes as hovered.
    QTest::newRow("hovered") << SkinState::Hover << 4.0;
    QTest::newRow("pressed") << SkinState::Pressed << 10.0;
    QTest::newRow("disabled") << SkinState::Disabled << 6.0;
}

// Every row is compared with the Normal button, so a Normal row would measure 0 and fail.
void PaintersTest::buttonStatesAreToldApart()
{
    QFETCH(SkinState, state);
    QFETCH(double, minDistance);
    const double distance = ImageChecks::meanDistance(button(SkinState::Normal), button(state));
    QVERIFY2(distance > minDistance, qPrintable(QStringLiteral("mean distance %1").arg(distance)));
}

void PaintersTest::disabledTileLosesItsColour_data()
{
    QTest::addColumn<TileLook>("look");
    QTest::newRow("input look") << TileLook::Input;
    QTest::newRow("passive look") << TileLook::Passive;
}

void PaintersTest::disabledTileLosesItsColour()
{
    QFETCH(TileLook, look);
    const double enabled = ImageChecks::meanSaturation(tile(look, SkinState::Normal));
    const double disabled = ImageChecks::meanSaturation(tile(look, SkinState::Disabled));
    // The limit is relative to the look's own colour: 0.6 enabled needs less than 0.3 disabled. An
    // enabled tile without any colour fails as well, since 0 is not below 0.
    QVERIFY2(disabled < enabled * 0.5, qPrintable(QStringLiteral("%1 against %2").arg(disabled).arg(enabled)));
}

void PaintersTest::playersTurnIsWarmAndBrightShowIsCoolAndDim()
{
    const QImage input = tile(TileLook::Input, SkinState::Normal);
    const QImage passive = tile(TileLook::Passive, SkinState::Normal);
    // The grey card has equal red and blue and pulls this mean towards zero, so the tile itself
    // must carry the colour.
    QVERIFY(ImageChecks::meanWarmth(input) > 20);
    QVERIFY(ImageChecks::meanWarmth(passive) < -5);
    // Lightness ends at 255, so this can only pass while the passive tile stays below 155.
    QVERIFY(ImageChecks::meanLightness(input) > ImageChecks::meanLightness(passive) + 100);
}

QTEST_MAIN(PaintersTest)
#include "PaintersTest.moc"
