/*
 * Routes two classic family names to installed Cyrillic faces through QFont's substitution table,
 * and builds fonts that still ask for the classic names. install() needs a running QGuiApplication
 * for the font database and has to come before text is drawn with these fonts.
 */
#include "windows/skin/Fonts.h"

#include <QFontDatabase>

namespace ostrel::fonts {

QStringList chooseSubstitutes(const QStringList& preferred, const QStringList& cyrillicFamilies)
{
    QStringList chosen;
    for (const QString& family : preferred) {
        if (cyrillicFamilies.contains(family, Qt::CaseInsensitive))
            chosen << family;
    }
    // Reached when no preferred face is installed; any Cyrillic face beats missing letters.
    if (chosen.isEmpty() && !cyrillicFamilies.isEmpty())
        chosen << cyrillicFamilies.first();
    return chosen;
}

void install()
{
    const QStringList cyrillic = QFontDatabase::families(QFontDatabase::Cyrillic);
    // The condensed face is closest to Tahoma's narrow letters; plain DejaVu
    // Sans keeps the width of the old bitmap sans serif.
    QFont::insertSubstitutions(QString::fromLatin1(kTahoma),
                               chooseSubstitutes({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")},
                                                 cyrillic));
    QFont::insertSubstitutions(QString::fromLatin1(kSansSerif),
                               chooseSubstitutes({QStringLiteral("DejaVu Sans")}, cyrillic));
}

QFont tahoma(int pixelSize)
{
    QFont font(QString::fromLatin1(kTahoma));
    // Pixels, not points, so the size does not vary with the screen's DPI.
    font.setPixelSize(pixelSize);
    return font;
}

QFont defaultFont()
{
    QFont font(QString::fromLatin1(kSansSerif));
    font.setPixelSize(11);
    return font;
}

} // namespace ostrel::fonts
