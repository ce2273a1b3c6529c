/*
 * Maps a section to the SkinPaint function that draws it and hands the rectangle on unchanged.
 * Sections whose painter takes no state, such as Panel or Gauge, look the same whatever state is
 * passed.
 */
#include "windows/skin/SkinPainter.h"

#include "windows/skin/SkinPaint.h"

#include <QPainter>

void paintSection(QPainter& painter, SkinSection section, const QRect& rect, SkinState state)
{
    switch (section) {
    case SkinSection::Form:
        // Disabled stands for an inactive window here; the other states give the active colours.
        SkinPaint::formFrame(painter, rect, state != SkinState::Disabled);
        return;
    case SkinSection::Panel:
        SkinPaint::panel(painter, rect);
        return;
    case SkinSection::StatusBar:
        SkinPaint::statusBar(painter, rect);
        return;
    case SkinSection::Button:
        // Section and state can't express a default button, so that look is off.
        SkinPaint::button(painter, rect, state, false);
        return;
    case SkinSection::GroupBox:
        SkinPaint::groupFrame(painter, rect);
        return;
    case SkinSection::RadioButton:
        SkinPaint::radio(painter, rect, state, false);
        return;
    case SkinSection::Gauge:
        SkinPaint::gaugeGroove(painter, rect);
        return;
    case SkinSection::Edit:
        SkinPaint::editFrame(painter, rect, state);
        return;
    case SkinSection::SpeedButton:
    case SkinSection::WebButton:
        SkinPaint::tile(painter, rect, section, state);
        return;
    case SkinSection::Unknown:
        return;
    }
}
