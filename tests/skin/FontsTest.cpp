// Unit and integration tests: the Windows faces the windows ask for resolve
// to installed faces that can write Russian.
#include "windows/skin/Skin.h"
#include "windows/skin/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

// The slots ending in _data fill a table for the slot of the same name, which Qt Test then runs
// once per row.
class FontsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void substitutesAreChosen_data();
    void substitutesAreChosen();
    void classicFacesWriteRussian_data();
    void classicFacesWriteRussian();
    void tahomaPrefersTheCondensedFace();
    void applicationFontIsElevenPixelSansSerif();
};

// Qt Test calls this once before the first test, so every test sees the fonts as activation left
// them. No test here changes the application font.
void FontsTest::initTestCase()
{
    ostrel::Skin::activate();
}

void FontsTest::substitutesAreChosen_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QStringList>("cyrillic");
    QTest::addColumn<QStringList>("chosen");
    const QStringList wanted{"DejaVu Sans Condensed", "DejaVu Sans"};
    // The installed list has the condensed face last, yet it must come out first: the order of
    // preference decides, not the order of installation.
    QTest::newRow("all present, order kept") << wanted << QStringList{"Arial", "DejaVu Sans", "DejaVu Sans Condensed"}
                                             << wanted;
    QTest::newRow("only the second present") << wanted << QStringList{"Liberation Sans", "DejaVu Sans"}
                                             << QStringList{"DejaVu Sans"};
    // The answer carries the preferred spelling, "DejaVu Sans", not the installed "dejavu sans".
    QTest::newRow("case of the name ignored") << wanted << QStringList{"dejavu sans"} << QStringList{"DejaVu Sans"};
    // The fallback is a single face, the first in the Cyrillic list, so "Noto Sans" is not added.
    QTest::newRow("none present, any Cyrillic face")
        << wanted << QStringList{"Liberation Sans", "Noto Sans"} << QStringList{"Liberation Sans"};
    QTest::newRow("no Cyrillic face at all") << wanted << QStringList{} << QStringList{};
}

void FontsTest::substitutesAreChosen()
{
    QFETCH(QStringList, preferred);
    QFETCH(QStringList, cyrillic);
    QFETCH(QStringList, chosen);
    QCOMPARE(ostrel::fonts::chooseSubstitutes(preferred, cyrillic), chosen);
}

void FontsTest::classicFacesWriteRussian_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("Tahoma") << QString::fromLatin1(ostrel::fonts::kTahoma) << 13;
    QTest::newRow("MS Sans Serif") << QString::fromLatin1(ostrel::fonts::kSansSerif) << 11;
}

void FontsTest::classicFacesWriteRussian()
{
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFont font(family);
    font.setPixelSize(pixelSize);
    // QFontInfo tells which face was really matched, whereas QFont::family() would only repeat the
    // name asked for.
    const QString resolved = QFontInfo(font).family();
    QVERIFY2(QFontDatabase::families(QFontDatabase::Cyrillic).contains(resolved), qPrintable(resolved));
    const QFontMetrics metrics(font);
    // Upper and lower case are both tried, and ё lies outside the unbroken А to я range, so a face
    // may have the others and still lack it.
    for (const QChar letter : QStringLiteral("ЖёЮя"))
        QVERIFY2(metrics.inFont(letter), qPrintable(QString(letter)));
}

void FontsTest::tahomaPrefersTheCondensedFace()
{
    const QString condensed = QStringLiteral("DejaVu Sans Condensed");
    // Skipping ends the test here, so a machine without the face reports a skip and not a failure.
    if (!QFontDatabase::families(QFontDatabase::Cyrillic).contains(condensed))
        QSKIP("DejaVu Sans Condensed is not installed here");
    QCOMPARE(QFontInfo(ostrel::fonts::tahoma(13)).family(), condensed);
}

void FontsTest::applicationFontIsElevenPixelSansSerif()
{
    const QFont font = QApplication::font();
    // pixelSize() is -1 for a font sized in points, so this also holds the font to being set in
    // pixels.
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY(QFontMetrics(font).inFont(QChar(0x0416))); // Ж
}

// The test class is declared in this .cpp, so the moc output has to be included below, after the
// class is complete.
QTEST_MAIN(FontsTest)
#include "FontsTest.moc"
