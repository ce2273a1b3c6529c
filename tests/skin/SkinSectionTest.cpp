// Unit tests: section names and how a widget's section is found.
#include "windows/skin/SkinSection.h"
#include "windows/skin/SkinState.h"

#include <QFrame>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <type_traits>

using WidgetFactory = std::function<QWidget*(QWidget* parent)>;
// The tables below carry enums and a factory function, and QVariant can hold them for QFETCH once
// they are declared here at global scope.
Q_DECLARE_METATYPE(SkinSection)
Q_DECLARE_METATYPE(SkinState)
Q_DECLARE_METATYPE(WidgetFactory)

class SkinSectionTest : public QObject {
    Q_OBJECT

private slots:
    void nameRoundTrips_data();
    void nameRoundTrips();
    void namesAreReadLeniently_data();
    void namesAreReadLeniently();
    void widgetFindsItsSection_data();
    void widgetFindsItsSection();
    void setSectionChangesTheLook();
    void widgetStateFollowsTheButton_data();
    void widgetStateFollowsTheButton();
};

// The plain literals land in a QString column because Qt Test converts them on the way in. A new
// section needs a row here to have its name checked.
void SkinSectionTest::nameRoundTrips_data()
{
    QTest::addColumn<SkinSection>("section");
    QTest::addColumn<QString>("name");
    QTest::newRow("form") << SkinSection::Form << "FORM";
    QTest::newRow("panel") << SkinSection::Panel << "PANEL";
    QTest::newRow("status bar") << SkinSection::StatusBar << "STATUSBAR";
    QTest::newRow("button") << SkinSection::Button << "BUTTON";
    QTest::newRow("group box") << SkinSection::GroupBox << "GROUPBOX";
    QTest::newRow("radio button") << SkinSection::RadioButton << "RADIOBUTTON";
    QTest::newRow("gauge") << SkinSection::Gauge << "GAUGE";
    QTest::newRow("edit") << SkinSection::Edit << "EDIT";
    QTest::newRow("speed button") << SkinSection::SpeedButton << "SPEEDBUTTON";
    QTest::newRow("web button") << SkinSection::WebButton << "WEBBUTTON";
    // Unknown has a name of its own, so "UNKNOWN" reads back as the same value that unrecognised
    // names give.
    QTest::newRow("unknown") << SkinSection::Unknown << "UNKNOWN";
}

// Checks both directions against the literal, so two functions that agree on a misspelt name would
// still fail.
void SkinSectionTest::nameRoundTrips()
{
    QFETCH(SkinSection, section);
    QFETCH(QString, name);
    QCOMPARE(sectionName(section), name);
    QCOMPARE(sectionFromName(name), section);
}

void SkinSectionTest::namesAreReadLeniently_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<SkinSection>("section");
    QTest::newRow("lower case") << "speedbutton" << SkinSection::SpeedButton;
    QTest::newRow("mixed case") << "WebButton" << SkinSection::WebButton;
    QTest::newRow("empty") << "" << SkinSection::Unknown;
    // Only a whole name matches: "BUTTONS" must not be cut down to BUTTON, nor "SPEED" in the next
    // row completed to SPEEDBUTTON.
    QTest::newRow("longer than a name") << "BUTTONS" << SkinSection::Unknown;
    QTest::newRow("prefix of a name") << "SPEED" << SkinSection::Unknown;
}

void SkinSectionTest::namesAreReadLeniently()
{
    QFETCH(QString, name);
    QFETCH(SkinSection, section);
    QCOMPARE(sectionFromName(name), section);
}

// Each row gives a way to make a widget, an optional property value and the section expected. The
// property is tried on two classes, and the other rows rest on the class alone.
void SkinSectionTest::widgetFindsItsSection_data()
{
    QTest::addColumn<WidgetFactory>("make");
    QTest::addColumn<QString>("property");
    QTest::addColumn<SkinSection>("section");
    // The tag passes a widget class as a value without constructing a widget, which matters
    // because widgets should be made inside the test, under its own window.
    const auto make = [](auto tag) -> WidgetFactory {
        using W = typename decltype(tag)::type;
        return [](QWidget* parent) -> QWidget* { return new W(parent); };
    };
    const auto tool = make(std::type_identity<QToolButton>{});
    const auto frame = make(std::type_identity<QFrame>{});
    QTest::newRow("tool button by class") << tool << "" << SkinSection::SpeedButton;
    QTest::newRow("tool button told WEBBUTTON") << tool << "WEBBUTTON" << SkinSection::WebButton;
    QTest::newRow("tool button told SPEEDBUTTON") << tool << "SPEEDBUTTON" << SkinSection::SpeedButton;
    // A property that names no known section does not win: the result falls back to the class,
    // SpeedButton, and not to Unknown.
    QTest::newRow("tool button with a name the skin lacks") << tool << "UNKNOWN" << SkinSection::SpeedButton;
    QTest::newRow("push button") << make(std::type_identity<QPushButton>{}) << "" << SkinSection::Button;
    QTest::newRow("radio button") << make(std::type_identity<QRadioButton>{}) << "" << SkinSection::RadioButton;
    QTest::newRow("group box") << make(std::type_identity<QGroupBox>{}) << "" << SkinSection::GroupBox;
    QTest::newRow("progress bar") << make(std::type_identity<QProgressBar>{}) << "" << SkinSection::Gauge;
    QTest::newRow("status bar") << make(std::type_identity<QStatusBar>{}) << "" << SkinSection::StatusBar;
    QTest::newRow("memo") << make(std::type_identity<QPlainTextEdit>{}) << "" << SkinSection::Edit;
    QTest::newRow("frame told PANEL") << frame << "PANEL" << SkinSection::Panel;
    // A QFrame has no section by class, so the same widget that becomes Panel when told so stays
    // Unknown here.
    QTest::newRow("plain frame") << frame << "" << SkinSection::Unknown;
}

void SkinSectionTest::widgetFindsItsSection()
{
    QFETCH(WidgetFactory, make);
    QFETCH(QString, property);
    QFETCH(SkinSection, section);
    QWidget window;
    // The window becomes the parent and deletes the widget when it goes out of scope, so the raw
    // pointer needs no delete.
    QWidget* widget = make(&window);
    // An empty cell means the property is never set, which is how the rows by class differ from
    // those that are told a section.
    if (!property.isEmpty())
        widget->setProperty(kSkinSectionProperty, property);
    QCOMPARE(sectionOf(widget), section);
}

void SkinSectionTest::setSectionChangesTheLook()
{
    QWidget window;
    // Declared after its parent on purpose: locals are destroyed in reverse order, so the tile
    // leaves the window first. The other way round, the window would try to delete an object on
    // the stack.
    QToolButton tile(&window);
    setSection(tile, SkinSection::WebButton);
    QCOMPARE(sectionOf(&tile), SkinSection::WebButton);
    // The second call has to replace the first, as a tile can change its look during its life.
    setSection(tile, SkinSection::SpeedButton);
    QCOMPARE(sectionOf(&tile), SkinSection::SpeedButton);
    // A plain QWidget without a parent counts as Form, and setting the child's section has not
    // touched it.
    QCOMPARE(sectionOf(&window), SkinSection::Form);
}

void SkinSectionTest::widgetStateFollowsTheButton_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("down");
    QTest::addColumn<SkinState>("state");
    QTest::newRow("idle") << true << false << SkinState::Normal;
    QTest::newRow("held down") << true << true << SkinState::Pressed;
    QTest::newRow("disabled") << false << false << SkinState::Disabled;
    // Both flags apply in this row, so it fixes the order of the tests in stateOf(): disabled is
    // decided before down.
    QTest::newRow("disabled wins over down") << false << true << SkinState::Disabled;
}

void SkinSectionTest::widgetStateFollowsTheButton()
{
    QFETCH(bool, enabled);
    QFETCH(bool, down);
    QFETCH(SkinState, state);
    QToolButton tile;
    tile.setEnabled(enabled);
    // This has to follow setEnabled(): Qt releases a button that is disabled while down, so the
    // reverse order would lose the flag and never reach the disabled and down case.
    tile.setDown(down);
    QCOMPARE(stateOf(tile), state);
}

QTEST_MAIN(SkinSectionTest)
#include "SkinSectionTest.moc"
