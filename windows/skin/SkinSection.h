#pragma once

#include <QString>
#include <QStringView>

class QWidget;

// The named looks the skin can draw. A widget picks one through the dynamic
// property kSkinSectionProperty or, failing that, by its class; the tiles switch
// between SpeedButton (the player's turn) and WebButton (everything else).
enum class SkinSection {
    Unknown,
    Form,
    Panel,
    StatusBar,
    Button,
    GroupBox,
    RadioButton,
    Gauge,
    Edit,
    SpeedButton,
    WebButton,
};

inline constexpr char kSkinSectionProperty[] = "skinSection";

// Upper-case names as the windows use them ("SPEEDBUTTON"); Unknown is "UNKNOWN".
QString sectionName(SkinSection section);
// Case-insensitive; any name the skin does not know gives Unknown.
SkinSection sectionFromName(QStringView name);

// The section that draws a widget: its property if it names a section the skin
// knows, otherwise the section its class maps to (Unknown when none does).
SkinSection sectionOf(const QWidget* widget);
// Stores the section in the widget's property and repaints it.
void setSection(QWidget& widget, SkinSection section);
