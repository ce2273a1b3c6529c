#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The windows ask for the classic Windows faces "Tahoma" and "MS Sans Serif".
// Neither ships with Linux, so both are mapped to installed faces that carry
// Cyrillic; all Russian text must render, whatever fonts the machine has.
namespace ostrel::fonts {

inline constexpr char kTahoma[] = "Tahoma";
inline constexpr char kSansSerif[] = "MS Sans Serif";

// From `preferred`, the families found in `cyrillicFamilies`, in order; when
// none is, the first family of `cyrillicFamilies`, so the list is empty only
// if the machine has no Cyrillic font at all.
QStringList chooseSubstitutes(const QStringList& preferred, const QStringList& cyrillicFamilies);

// Registers the substitutions for both faces with QFont.
void install();

// Tahoma (or what stands in for it) at a pixel size, the dialogs' face.
QFont tahoma(int pixelSize);
// MS Sans Serif at 11 pixels, the application's default font.
QFont defaultFont();

} // namespace ostrel::fonts
