// Decodes every embedded picture through Qt's image readers and checks it against what the
// windows rely on: size, file encoding, where it is transparent, and the tiles' looks. The
// scalable icon, which only the desktop installs, is read from the committed file.

#include "assets/Artwork.h"

#include "ImageProbes.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

using namespace ostrel::assets;
namespace probe = ostrel::assets::test;

namespace {

// Selects the checks in decodesWithItsEncoding: PngRgba needs transparent corners and an opaque
// point, PngRgb must have no alpha channel, and JpegBaseline has its own byte check.
enum class Encoding { PngRgba, PngRgb, JpegBaseline };

QString atDoubleResolution(QString path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.insert(dot, QLatin1String("@2x"));
}

// A failed read is only logged and gives a null image, since QtTest's checks return without a
// value and cannot stand in a function that returns one. The common format lets the pixel probes
// treat every picture alike.
QImage decode(const QString& path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Image y grows downwards, so angles run clockwise from the right: centre (100, 100), radius 78
// and 90 degrees give (100, 178).
QPoint pointOnCircle(QPointF centre, qreal radius, int degrees)
{
    const qreal angle = qDegreesToRadians(qreal(degrees));
    return (centre + radius * QPointF(std::cos(angle), std::sin(angle))).toPoint();
}

// Adds two rows, the plain picture and its twin with twice the width and height. opaqueAt is a
// fraction of the size, so one value serves both; the default is for pictures without
// transparency, where it is not read.
void addPicture(const char* name, const QString& path, QSize size, Encoding encoding,
                QPointF opaqueAt = {})
{
    QTest::newRow(name) << path << size << encoding << opaqueAt;
    QTest::addRow("%s@2x", name) << atDoubleResolution(path) << size * 2 << encoding << opaqueAt;
}

} // namespace

// Lets Encoding travel through the test table's columns. It has to stand at global scope and
// before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Encoding)

class ArtworkResourcesTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the one of the same name ending in _data, and runs the test once
    // for each row that one adds. Renaming one of a pair means renaming the other.
    void decodesWithItsEncoding_data();
    void decodesWithItsEncoding();
    void litFaceIsBrighterThanUnlit_data() { tileScaleRows(); }
    void litFaceIsBrighterThanUnlit();
    void onlyLitFaceSitsInDarkRingWithLightBand_data() { tileScaleRows(); }
    void onlyLitFaceSitsInDarkRingWithLightBand();
    void orbShowsItsTileColour_data();
    void orbShowsItsTileColour();
    void trimmedFacePaintsAsTheWhole_data() { tileScaleRows(); }
    void trimmedFacePaintsAsTheWhole();
    void pixmapMatchesScreenDensity_data();
    void pixmapMatchesScreenDensity();
    void appIconOffersEveryBulbSize();
    void appIconFitsSizesBetweenItsOwn_data();
    void appIconFitsSizesBetweenItsOwn();
    void scalableIconIsSquareSvg();

private:
    // Kept out of the slots section, or QtTest would run it as a test of its own.
    static void tileScaleRows();
};

void ArtworkResourcesTest::decodesWithItsEncoding_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Encoding>("encoding");
    // Where the picture must be fully opaque, relative to its size (transparent pictures only).
    QTest::addColumn<QPointF>("opaqueAt");

    // Six tiles, two faces and two densities make 24 rows.
    for (int tile = 1; tile <= 6; ++tile) {
        for (const bool lit : {false, true}) {
            const QByteArray name = QStringLiteral("tile %1 %2").arg(tile).arg(lit ? "lit" : "unlit").toLatin1();
            addPicture(name.constData(), tileFacePath(tile, lit), QSize(200, 200),
                       Encoding::PngRgba, QPointF(0.5, 0.5));
        }
    }
    addPicture("banner", kBannerPath, QSize(310, 100), Encoding::PngRgb);
    addPicture("logo", kLogoPath, QSize(310, 100), Encoding::JpegBaseline);
    addPicture("pad", kPadPath, QSize(128, 128), Encoding::PngRgba, QPointF(0.5, 0.5));
    // Icons get a single row each, with no @2x twin: every size is a picture of its own. Their
    // opaque point lies a little above the middle.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("icon %d", size) << appIconPath(size) << QSize(size, size)
                                       << Encoding::PngRgba << QPointF(0.5, 0.4);
}

void ArtworkResourcesTest::decodesWithItsEncoding()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(Encoding, encoding);
    QFETCH(QPointF, opaqueAt);

    // The raw bytes are read apart from the decoding because the header probes look at the file's
    // own encoding, which a decoded image no longer shows.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + QLatin1String(" is not embedded")));
    const QByteArray bytes = file.readAll();

    QImageReader reader(path);
    QCOMPARE(reader.format(), encoding == Encoding::JpegBaseline ? QByteArray("jpeg") : QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);

    // JPEG has no alpha channel, so the transparency checks below do not apply.
    if (encoding == Encoding::JpegBaseline) {
        QVERIFY(probe::isBaselineJpeg(bytes));
        return;
    }
    const probe::PngHeader header = probe::readPngHeader(bytes);
    QVERIFY(header.valid);
    QCOMPARE(header.bitDepth, 8);
    // In a PNG header, colour type 2 is RGB and 6, expected further down, is RGB with alpha.
    if (encoding == Encoding::PngRgb) {
        QCOMPARE(header.colourType, 2);
        QVERIFY(!image.hasAlphaChannel());
        return;
    }
    QCOMPARE(header.colourType, 6);
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        QCOMPARE(image.pixelColor(corner).alpha(), 0);
    // The fractions are cut to whole pixels: (0.5, 0.4) of a 16 by 16 icon is pixel (8, 6).
    const QPoint inside(opaqueAt.x() * size.width(), opaqueAt.y() * size.height());
    QCOMPARE(image.pixelColor(inside).alpha(), 255);
}

// Twelve rows shared by three tests. The scale both picks the picture and multiplies the distances
// measured in it, so the tests can state their geometry for the 200 by 200 picture alone.
void ArtworkResourcesTest::tileScaleRows()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<qreal>("scale");
    for (int tile = 1; tile <= 6; ++tile) {
        QTest::addRow("tile %d", tile) << tile << 1.0;
        QTest::addRow("tile %d@2x", tile) << tile << 2.0;
    }
}

namespace {

// Any scale above 1 reads the @2x file; there is no third density.
QImage tileFace(int tile, bool lit, qreal scale)
{
    const QString path = tileFacePath(tile, lit);
    return decode(scale > 1 ? atDoubleResolution(path) : path);
}

} // namespace

void ArtworkResourcesTest::litFaceIsBrighterThanUnlit()
{
    QFETCH(int, tile);
    QFETCH(qreal, scale);
    const QPointF centre(100 * scale, 100 * scale);
    // A radius of 45 keeps the sample inside the orb, clear of the lit face's band at 67.5 and
    // ring at 78.
    const qreal orbBody = 45 * scale;

    const QColor unlit = probe::meanColourInDisc(tileFace(tile, false, scale), centre, orbBody);
    const QColor lit = probe::meanColourInDisc(tileFace(tile, true, scale), centre, orbBody);
    // The margin is on a scale from 0 to 1: an unlit value of 0.6 needs a lit one above 0.7, so a
    // barely visible difference fails.
    QVERIFY2(lit.valueF() > unlit.valueF() + 0.1,
             qPrintable(QStringLiteral("lit %1, unlit %2").arg(lit.name(), unlit.name())));
}

void ArtworkResourcesTest::onlyLitFaceSitsInDarkRingWithLightBand()
{
    QFETCH(int, tile);
    QFETCH(qreal, scale);
    const QPointF centre(100 * scale, 100 * scale);
    const QImage lit = tileFace(tile, true, scale);
    const QImage unlit = tileFace(tile, false, scale);

    // Samples eight directions, 45 degrees apart, so a ring broken or off centre at one of them
    // fails.
    for (int degrees = 0; degrees < 360; degrees += 45) {
        // The ring must be opaque, dark and nearly grey; the band sampled next, nearer the centre,
        // must be light and nearly grey. The unlit face must be fully transparent where the ring
        // would be.
        const QColor ring = lit.pixelColor(pointOnCircle(centre, 78 * scale, degrees));
        QCOMPARE(ring.alpha(), 255);
        QVERIFY2(ring.lightnessF() < 0.45 && ring.hsvSaturationF() < 0.15, qPrintable(ring.name()));

        const QColor band = lit.pixelColor(pointOnCircle(centre, 67.5 * scale, degrees));
        QVERIFY2(band.lightnessF() > 0.65 && band.hsvSaturationF() < 0.2, qPrintable(band.name()));

        QCOMPARE(unlit.pixelColor(pointOnCircle(centre, 78 * scale, degrees)).alpha(), 0);
    }
}

// Hue bounds in degrees, both ends included. The ranges do not overlap (orange ends at 33, amber
// starts at 36), so two tiles with swapped pictures fail. None crosses 360, which keeps the plain
// comparison valid.
void ArtworkResourcesTest::orbShowsItsTileColour_data()
{
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("minHue");
    QTest::addColumn<int>("maxHue");
    QTest::newRow("1 blue") << 1 << 200 << 235;
    QTest::newRow("2 green") << 2 << 105 << 150;
    QTest::newRow("3 lime") << 3 << 65 << 95;
    QTest::newRow("4 amber") << 4 << 36 << 52;
    QTest::newRow("5 orange") << 5 << 15 << 33;
    QTest::newRow("6 violet") << 6 << 255 << 290;
}

void ArtworkResourcesTest::orbShowsItsTileColour()
{
    QFETCH(int, tile);
    QFETCH(int, minHue);
    QFETCH(int, maxHue);
    // Both faces must fall in the same range: lighting a tile may change its brightness but not
    // which colour it is.
    for (const bool lit : {false, true}) {
        const QColor orb = probe::meanColourInDisc(tileFace(tile, lit, 1.0), QPointF(100, 100), 45);
        // A colour without hue reports -1, so a grey orb fails the lower bound.
        QVERIFY2(orb.hslHue() >= minHue && orb.hslHue() <= maxHue,
                 qPrintable(QStringLiteral("%1 face has hue %2").arg(lit ? "lit" : "unlit").arg(orb.hslHue())));
    }
}

// A screen ratio above 1 takes the double picture whole rather than scaling it to fit: at 1.5 the
// banner has 620 by 200 pixels and ratio 2.0, which still lays out as 310 by 100. A picture
// without a twin keeps its own pixels and ratio 1.0.
void ArtworkResourcesTest::pixmapMatchesScreenDensity_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("screenRatio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("pixmapRatio");
    // The conversion gives the cell exactly the type its column was declared with; QtTest does not
    // convert it.
    QTest::newRow("banner on a plain screen") << QString(kBannerPath) << 1.0 << QSize(310, 100) << 1.0;
    QTest::newRow("banner at 150%") << QString(kBannerPath) << 1.5 << QSize(620, 200) << 2.0;
    QTest::newRow("banner at 200%") << QString(kBannerPath) << 2.0 << QSize(620, 200) << 2.0;
    QTest::newRow("logo at 200%") << QString(kLogoPath) << 2.0 << QSize(620, 200) << 2.0;
    QTest::newRow("pad at 200%") << QString(kPadPath) << 2.0 << QSize(256, 256) << 2.0;
    QTest::newRow("lit tile at 200%") << tileFacePath(3, true) << 2.0 << QSize(400, 400) << 2.0;
    QTest::newRow("icon has no twin") << appIconPath(48) << 2.0 << QSize(48, 48) << 1.0;
}

void ArtworkResourcesTest::pixmapMatchesScreenDensity()
{
    QFETCH(QString, path);
    QFETCH(qreal, screenRatio);
    QFETCH(QSize, pixels);
    QFETCH(qreal, pixmapRatio);
    const QPixmap picture = pixmap(path, screenRatio);
    // A pixmap's size is in device pixels, hence 620 and not 310 for the double banner.
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), pixmapRatio);
}

namespace {

// The picture painted as a tile paints it, over a backdrop that shows any
// pixel out of place.
QImage paintedOnBackdrop(const QPixmap& picture, QPointF at, QSizeF area, qreal ratio)
{
    // The canvas is sized in device pixels, then given the ratio so that painting uses logical
    // coordinates: an area of 200 by 200 at ratio 2 makes 400 by 400 pixels.
    QImage canvas((area * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(QColor(40, 90, 160));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(at, picture);
    return canvas;
}

} // namespace

// Trimming must not be visible: the cut picture drawn at its offset has to give the same pixels as
// the whole one drawn at the origin.
void ArtworkResourcesTest::trimmedFacePaintsAsTheWhole()
{
    QFETCH(int, tile);
    QFETCH(qreal, scale);
    for (const bool lit : {false, true}) {
        const QPixmap whole = pixmap(tileFacePath(tile, lit), scale);
        const TrimmedPicture trimmed = trimmedPixmap(tileFacePath(tile, lit), scale);
        QCOMPARE(trimmed.fullSize, whole.deviceIndependentSize());
        QCOMPARE(trimmed.pixmap.devicePixelRatio(), whole.devicePixelRatio());
        // Without this, a trim that cut nothing would pass the comparison below.
        QVERIFY(trimmed.pixmap.width() < whole.width() && trimmed.pixmap.height() < whole.height());
        const QSizeF area = whole.deviceIndependentSize();
        // The comparison is exact, so an offset wrong by one pixel, or a cut into the visible
        // part, shows against the backdrop.
        QCOMPARE(paintedOnBackdrop(trimmed.pixmap, trimmed.offset, area, scale),
                 paintedOnBackdrop(whole, {}, area, scale));
    }
}

void ArtworkResourcesTest::appIconOffersEveryBulbSize()
{
    const QIcon icon = appIcon();
    QList<QSize> sizes = icon.availableSizes();
    // Sorted so that the comparison does not depend on the order in which the icon lists its
    // sizes.
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    const QList<QSize> expected = {QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32),
                                   QSize(48, 48), QSize(64, 64), QSize(128, 128), QSize(256, 256)};
    QCOMPARE(sizes, expected);
    for (const QSize size : expected)
        QCOMPARE(icon.pixmap(size, 1.0).size(), size);
}

// Asking for 40 falls between 32 and 48, so the 48 picture is scaled down to 40. A 64 by 32
// request is bound by its shorter side, and 512 gets the 256 picture as it is.
void ArtworkResourcesTest::appIconFitsSizesBetweenItsOwn_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("drawn");
    QTest::newRow("between two sizes: the larger, scaled down") << QSize(40, 40) << QSize(40, 40);
    QTest::newRow("wide: fitted, square") << QSize(64, 32) << QSize(32, 32);
    QTest::newRow("beyond the largest: never scaled up") << QSize(512, 512) << QSize(256, 256);
}

void ArtworkResourcesTest::appIconFitsSizesBetweenItsOwn()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, drawn);
    const QIcon icon = appIcon();
    // The size the icon announces and the size of the pixmap it delivers must agree, or a caller
    // that lays out by the first would misplace the second.
    QCOMPARE(icon.actualSize(asked), drawn);
    const QPixmap picture = icon.pixmap(asked, 1.0);
    QCOMPARE(picture.size(), drawn);
    // A bulb, not an empty square: its middle is drawn.
    QVERIFY(picture.toImage().pixelColor(drawn.width() / 2, drawn.height() / 2).alpha() > 0);
}

void ArtworkResourcesTest::scalableIconIsSquareSvg()
{
    // QStringLiteral takes only a string literal, so the build must define this macro as a quoted
    // path.
    QFile file(QStringLiteral(OSTREL_SCALABLE_ICON));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), QLatin1String("svg"));
    // Equal width and height in the view box are what make the icon square.
    QCOMPARE(svg.attributes().value(QLatin1String("viewBox")), QLatin1String("0 0 64 64"));
    int shapes = 0;
    while (!svg.atEnd()) {
        // The root element is already consumed, so this walks everything inside it and counts
        // paths at any depth; other kinds of shape do not count.
        if (svg.readNext() == QXmlStreamReader::StartElement && svg.name() == QLatin1String("path"))
            ++shapes;
    }
    // A parse error also ends the loop, so it has to be ruled out before the count means anything.
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QVERIFY(shapes > 0);
}

// Creates the application object before the tests run; QPixmap and QIcon need one.
QTEST_MAIN(ArtworkResourcesTest)
#include "ArtworkResourcesTest.moc"
