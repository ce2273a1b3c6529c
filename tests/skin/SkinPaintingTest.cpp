// Unit tests: what paintSection puts on the canvas, measured on the pixels.
#include "ImageChecks.h"

#include <QTest>

// QFETCH and the table columns below keep these enums in QVariant, which needs them declared as
// metatypes at global scope.
Q_DECLARE_METATYPE(SkinSection)
Q_DECLARE_METATYPE(SkinState)

class SkinPaintingTest : public QObject {
    Q_OBJECT

private slots:
    void everySectionDrawsSomething_data();
    void everySectionDrawsSomething();
    void unknownSectionDrawsNothing();
    void looksAreToldApart_data();
    void looksAreToldApart();
    void disabledTileLosesItsColour_data();
    void disabledTileLosesItsColour();
    void playersTurnIsWarmAndBrightShowIsCoolAndDim();
};

// The list is written by hand, so a new section is covered only once it is added here. Unknown is
// left out because the test after this one expects the opposite of it.
void SkinPaintingTest::everySectionDrawsSomething_data()
{
    QTest::addColumn<SkinSection>("section");
    for (const auto section : {SkinSection::Form, SkinSection::Panel, SkinSection::StatusBar, SkinSection::Button,
                               SkinSection::GroupBox, SkinSection::RadioButton, SkinSection::Gauge, SkinSection::Edit,
                               SkinSection::SpeedButton, SkinSection::WebButton})
        QTest::newRow(qPrintable(sectionName(section))) << section;
}

void SkinPaintingTest::everySectionDrawsSomething()
{
    QFETCH(SkinSection, section);
    // The canvas starts without a background, unlike the grey card used for tiles, so that what
    // was painted can be told from what was not.
    const QImage image = ImageChecks::renderTransparent(section, SkinState::Normal, {80, 80});
    // Covering most of the rectangle with more than a flat fill: a body with shading or edges.
    QVERIFY2(ImageChecks::paintedShare(image) > 0.5, qPrintable(QString::number(ImageChecks::paintedShare(image))));
    // Three colours are enough to pass, while a share of exactly 0.5 above is not.
    QVERIFY(ImageChecks::distinctColours(image) >= 3);
}

void SkinPaintingTest::unknownSectionDrawsNothing()
{
    const QImage image = ImageChecks::renderTransparent(SkinSection::Unknown, SkinState::Normal);
    // Comparing with 0.0 leaves no tolerance, so any painted share above zero fails.
    QCOMPARE(ImageChecks::paintedShare(image), 0.0);
}

// In these rows SpeedButton is the input look of a tile and WebButton the passive one. The section
// chooses the look and the state varies it, so each row changes one of the two and keeps the other
// fixed.
void SkinPaintingTest::looksAreToldApart_data()
{
    QTest::addColumn<SkinSection>("sectionA");
    QTest::addColumn<SkinState>("stateA");
    QTest::addColumn<SkinSection>("sectionB");
    QTest::addColumn<SkinState>("stateB");
    QTest::addColumn<double>("minDistance");
    using S = SkinSection;
    using T = SkinState;
    // The two tile looks must differ at a glance; a state change must be plain to see.
    QTest::newRow("input look against passive look") << S::SpeedButton << T::Normal << S::WebButton << T::Normal << 120.0;
    // Hovering must not bring the looks together: the limit is the same 120 as for the idle pair.
    QTest::newRow("both looks under the mouse") << S::SpeedButton << T::Hover << S::WebButton << T::Hover << 120.0;
    QTest::newRow("input look hovered") << S::SpeedButton << T::Normal << S::SpeedButton << T::Hover << 8.0;
    QTest::newRow("input look pressed") << S::SpeedButton << T::Normal << S::SpeedButton << T::Pressed << 20.0;
    // Disabling has to show more than pressing, 40 against 20 for the input look and 20 against 8
    // for the passive one.
    QTest::newRow("input look disabled") << S::SpeedButton << T::Normal << S::SpeedButton << T::Disabled << 40.0;
    QTest::newRow("passive look hovered") << S::WebButton << T::Normal << S::WebButton << T::Hover << 8.0;
    QTest::newRow("passive look pressed") << S::WebButton << T::Normal << S::WebButton << T::Pressed << 8.0;
    QTest::newRow("passive look disabled") << S::WebButton << T::Normal << S::WebButton << T::Disabled << 20.0;
    // Pressed and disabled could each be far from Normal and still match each other, which the
    // rows above would not notice.
    QTest::newRow("passive pressed against disabled") << S::WebButton << T::Pressed << S::WebButton << T::Disabled << 6.0;
    // Push buttons are held to lower limits than the input look: 4 against 8 hovered, 10 against
    // 20 pressed, 6 against 40 disabled.
    QTest::newRow("button hovered") << S::Button << T::Normal << S::Button << T::Hover << 4.0;
    QTest::newRow("button pressed") << S::Button << T::Normal << S::Button << T::Pressed << 10.0;
    QTest::newRow("button disabled") << S::Button << T::Normal << S::Button << T::Disabled << 6.0;
}

void SkinPaintingTest::looksAreToldApart()
{
    QFETCH(SkinSection, sectionA);
    QFETCH(SkinState, stateA);
    QFETCH(SkinSection, sectionB);
    QFETCH(SkinState, stateB);
    QFETCH(double, minDistance);
    // Both pictures are rendered afresh for each row without naming a size, so they share the
    // default one and can be compared pixel by pixel.
    const double distance =
        ImageChecks::meanDistance(ImageChecks::render(sectionA, stateA), ImageChecks::render(sectionB, stateB));
    // The comparison is strict and the message gives the measured value, which helps when a limit
    // has to be set again after a change of colours.
    QVERIFY2(distance > minDistance, qPrintable(QStringLiteral("mean distance %1").arg(distance)));
}

// The column is called "look" but holds a section, since the section is what selects the tile's
// look.
void SkinPaintingTest::disabledTileLosesItsColour_data()
{
    QTest::addColumn<SkinSection>("look");
    QTest::newRow("input look") << SkinSection::SpeedButton;
    QTest::newRow("passive look") << SkinSection::WebButton;
}

void SkinPaintingTest::disabledTileLosesItsColour()
{
    QFETCH(SkinSection, look);
    const double enabled = ImageChecks::meanSaturation(ImageChecks::render(look, SkinState::Normal));
    const double disabled = ImageChecks::meanSaturation(ImageChecks::render(look, SkinState::Disabled));
    // Half is measured against the same look when enabled: a saturation of 0.5 must drop below
    // 0.25, and one of 0.2 below 0.1.
    QVERIFY2(disabled < enabled * 0.5, qPrintable(QStringLiteral("%1 against %2").arg(disabled).arg(enabled)));
}

// Warmth is mean red minus mean blue, so the two looks must fall on opposite sides of zero, above
// 20 and below -5. Lightness needs a gap of more than 100: with the passive tile at 90, the input
// tile must exceed 190.
void SkinPaintingTest::playersTurnIsWarmAndBrightShowIsCoolAndDim()
{
    const QImage input = ImageChecks::render(SkinSection::SpeedButton, SkinState::Normal);
    const QImage passive = ImageChecks::render(SkinSection::WebButton, SkinState::Normal);
    QVERIFY(ImageChecks::meanWarmth(input) > 20);
    QVERIFY(ImageChecks::meanWarmth(passive) < -5);
    QVERIFY(ImageChecks::meanLightness(input) > ImageChecks::meanLightness(passive) + 100);
}

QTEST_MAIN(SkinPaintingTest)
#include "SkinPaintingTest.moc"
