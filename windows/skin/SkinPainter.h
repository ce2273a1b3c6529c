#pragma once

#include "windows/skin/SkinSection.h"
#include "windows/skin/SkinState.h"

class QPainter;
class QRect;

// Draws the background of one section into `rect`, for widgets that paint
// themselves (the tiles above all) and want to look like the rest of the skin.
// What each section draws:
//   Form         window border with the caption strip along the top
//   Panel        a recessed stage, the board's background
//   StatusBar    the status strip
//   Button       a push button body (text is the caller's)
//   GroupBox     the group frame, without its title
//   RadioButton  the round indicator, centred in rect
//   Gauge        the empty progress groove
//   Edit         the white field with its frame
//   SpeedButton  a tile waiting for the player: warm, raised, glowing
//   WebButton    a tile during the show: flat, cool, dim
//   Unknown      nothing
void paintSection(QPainter& painter, SkinSection section, const QRect& rect, SkinState state);
