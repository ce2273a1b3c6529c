/*
 * Builds the QPalette for the skin: first the colours shared by active and inactive windows, then
 * a separate selection colour for inactive ones, then the disabled group. The result is a plain
 * value, so it takes effect where the caller sets it.
 */
#include "windows/skin/SkinPalette.h"

#include "windows/skin/SkinColors.h"

QPalette skinPalette()
{
    // Qt derives a full palette from this one button colour, so roles not set below still hold
    // something that goes with the faces.
    QPalette palette(SkinColors::face);
    // Leaves the Disabled group alone; that one is filled in at the end.
    const auto setBoth = [&palette](QPalette::ColorRole role, const QColor& color) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    };
    setBoth(QPalette::Window, SkinColors::face);
    setBoth(QPalette::Button, SkinColors::face);
    setBoth(QPalette::Base, SkinColors::field);
    setBoth(QPalette::AlternateBase, QColor(0xf1, 0xf4, 0xf8));
    setBoth(QPalette::WindowText, SkinColors::text);
    setBoth(QPalette::ButtonText, SkinColors::text);
    setBoth(QPalette::Text, Qt::black);
    setBoth(QPalette::PlaceholderText, SkinColors::textDisabled);
    setBoth(QPalette::Light, SkinColors::faceLight);
    setBoth(QPalette::Midlight, QColor(0xea, 0xee, 0xf4));
    setBoth(QPalette::Mid, SkinColors::faceShade);
    setBoth(QPalette::Dark, SkinColors::line);
    setBoth(QPalette::Shadow, SkinColors::lineDark);
    setBoth(QPalette::Highlight, SkinColors::steel);
    setBoth(QPalette::HighlightedText, Qt::white);
    setBoth(QPalette::Link, QColor(0x1a, 0x4f, 0xa8));
    setBoth(QPalette::LinkVisited, QColor(0x5a, 0x3d, 0x9a));
    setBoth(QPalette::ToolTipBase, QColor(0xff, 0xf8, 0xe1));
    setBoth(QPalette::ToolTipText, SkinColors::text);

    // Has to follow the setBoth call for Highlight, which would otherwise put steel back for
    // inactive windows.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, SkinColors::steelLight);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, SkinColors::textDisabled);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xf2, 0xf4, 0xf7));
    palette.setColor(QPalette::Disabled, QPalette::Window, SkinColors::face);
    palette.setColor(QPalette::Disabled, QPalette::Button, SkinColors::face);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, SkinColors::faceShade);
    return palette;
}
