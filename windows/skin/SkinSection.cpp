/*
 * Links widgets to the looks of the skin. setSection stores a section by name in a dynamic
 * property, and sectionOf reads it back, turning to the widget's class if the property is missing
 * or names nothing known. Both directions use one table, so a name written here can also be read
 * here.
 */
#include "windows/skin/SkinSection.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVariant>

#include <array>
#include <utility>

namespace {

// The length is spelled out, so a new section needs a row here and a higher count.
constexpr std::array<std::pair<SkinSection, const char*>, 11> kNames{{
    {SkinSection::Unknown, "UNKNOWN"},
    {SkinSection::Form, "FORM"},
    {SkinSection::Panel, "PANEL"},
    {SkinSection::StatusBar, "STATUSBAR"},
    {SkinSection::Button, "BUTTON"},
    {SkinSection::GroupBox, "GROUPBOX"},
    {SkinSection::RadioButton, "RADIOBUTTON"},
    {SkinSection::Gauge, "GAUGE"},
    {SkinSection::Edit, "EDIT"},
    {SkinSection::SpeedButton, "SPEEDBUTTON"},
    {SkinSection::WebButton, "WEBBUTTON"},
}};

// Expects a non-null widget, which sectionOf has checked. The isWindow() test comes last so that a
// control shown as its own window keeps its control look instead of becoming a Form.
SkinSection sectionOfClass(const QWidget* widget)
{
    if (qobject_cast<const QToolButton*>(widget))
        return SkinSection::SpeedButton;
    if (qobject_cast<const QPushButton*>(widget))
        return SkinSection::Button;
    if (qobject_cast<const QRadioButton*>(widget))
        return SkinSection::RadioButton;
    if (qobject_cast<const QGroupBox*>(widget))
        return SkinSection::GroupBox;
    if (qobject_cast<const QProgressBar*>(widget))
        return SkinSection::Gauge;
    if (qobject_cast<const QStatusBar*>(widget))
        return SkinSection::StatusBar;
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget))
        return SkinSection::Edit;
    if (widget->isWindow())
        return SkinSection::Form;
    return SkinSection::Unknown;
}

} // namespace

QString sectionName(SkinSection section)
{
    for (const auto& [value, name] : kNames) {
        if (value == section)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("UNKNOWN");
}

SkinSection sectionFromName(QStringView name)
{
    for (const auto& [value, text] : kNames) {
        if (name.compare(QLatin1StringView(text), Qt::CaseInsensitive) == 0)
            return value;
    }
    return SkinSection::Unknown;
}

SkinSection sectionOf(const QWidget* widget)
{
    if (!widget)
        return SkinSection::Unknown;
    const QVariant named = widget->property(kSkinSectionProperty);
    if (named.isValid()) {
        // A property of "UNKNOWN" counts as not set. A QToolButton marked WEBBUTTON gives
        // WebButton; after setSection with Unknown it is a SpeedButton again, by class.
        const SkinSection section = sectionFromName(named.toString());
        if (section != SkinSection::Unknown)
            return section;
    }
    return sectionOfClass(widget);
}

void setSection(QWidget& widget, SkinSection section)
{
    widget.setProperty(kSkinSectionProperty, sectionName(section));
    // update() queues the repaint, so several changes in a row can end in a single paint.
    widget.update();
}
