#pragma once

#include <QPalette>

// The application palette that goes with the skin: silver-blue faces, white
// fields, steel-blue selection, dark slate text.
QPalette skinPalette();
