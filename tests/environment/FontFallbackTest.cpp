/*
 * Checks that the application's font and two of the skin's fonts each resolve to a face with a
 * glyph for every letter of a Russian sample. The data function supplies one font per row, and the
 * test function runs once for each.
 */
#include "windows/skin/Skin.h"
#include "windows/skin/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

// Runs with a fontconfig set-up that holds a single Cyrillic font, neither
// of the faces the skin prefers: every text must still find its letters.
class FontFallbackTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before the rows are built, so QApplication::font() is read with the skin already
    // active.
    void initTestCase() { ostrel::Skin::activate(); }
    void russianTextRenders_data();
    void russianTextRenders();
};

void FontFallbackTest::russianTextRenders_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("application font") << QApplication::font();
    QTest::newRow("Tahoma 13 px") << ostrel::fonts::tahoma(13);
    QTest::newRow("MS Sans Serif") << ostrel::fonts::defaultFont();
}

void FontFallbackTest::russianTextRenders()
{
    QFETCH(QFont, font);
    const QStringList installed = QFontDatabase::families();
    QVERIFY2(!installed.contains(QStringLiteral("DejaVu Sans")), "the test's font set-up did not apply");

    // Asks for the face that serves Cyrillic for this font, so the glyph check sees the substitute
    // and not the requested name.
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Cyrillic);
    QVERIFY(raw.isValid());
    const QString text = QStringLiteral("Уровень сложности: Нереальный. Ёж");
    for (QChar letter : text)
        QVERIFY2(letter.isSpace() || raw.supportsCharacter(letter),
                 qPrintable(QStringLiteral("%1 has no glyph for %2").arg(raw.familyName(), letter)));
}

QTEST_MAIN(FontFallbackTest)
#include "FontFallbackTest.moc"
