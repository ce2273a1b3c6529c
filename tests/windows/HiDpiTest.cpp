/*
 * One window, shown with a game already started, serves every test here, so initTestCase must
 * succeed before the others mean anything. The tests look up the BoardPanel inside it and check
 * geometry in logical units and grabbed tiles in device pixels.
 */
#include "assets/Artwork.h"
#include "windows/MainWindow.h"
#include "windows/board/BoardPanel.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/skin/Skin.h"

#include <QApplication>
#include <QTest>

// Runs at QT_SCALE_FACTOR=2: the layout keeps its logical sizes and the
// tiles paint their double-resolution faces, pixel for pixel.
class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layoutKeepsItsLogicalSizes();
    void tilesPaintTheDoubleResolutionFaces_data();
    void tilesPaintTheDoubleResolutionFaces();

private:
    std::unique_ptr<ostrel::MainWindow> window_;
};

void HiDpiTest::initTestCase()
{
    ostrel::Skin::activate();
    window_ = std::make_unique<ostrel::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCOMPARE(window_->devicePixelRatioF(), 2.0);
    // Enabled tiles paint their faces at full opacity.
    window_->startGame({ostrel::Millis{400}, 2});
}

void HiDpiTest::layoutKeepsItsLogicalSizes()
{
    // Tile 6 is third in the second row: x = 1 + 2 * 200 and y = 1 + 200, the 1 being the margin
    // that makes the width 3 * 200 + 2.
    QCOMPARE(window_->findChild<ostrel::BoardPanel*>()->parentWidget()->size(), QSize(602, 448));
    QCOMPARE(window_->findChild<ostrel::BoardPanel*>()->tile(6)->geometry(), QRect(401, 201, 200, 200));
}

void HiDpiTest::tilesPaintTheDoubleResolutionFaces_data()
{
    QTest::addColumn<int>("tile");
    for (int tile = 1; tile <= 6; ++tile)
        QTest::addRow("tile %d", tile) << tile;
}

void HiDpiTest::tilesPaintTheDoubleResolutionFaces()
{
    QFETCH(int, tile);
    // The grab is in device pixels, so a 200-unit tile gives 400.
    const QImage painted = window_->findChild<ostrel::BoardPanel*>()->tile(tile)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(painted.size(), QSize(400, 400));
    QString path = ostrel::assets::tileFacePath(tile, false);
    path.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
    const QImage face = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(face.size(), QSize(400, 400));

    // Wherever the face is opaque the screen must show its exact pixels; an
    // upscaled 1x face would blur them.
    int opaque = 0, off = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QRgb f = face.pixel(x, y);
            // Translucent pixels blend with what lies behind them, so they can't be compared.
            if (qAlpha(f) != 255)
                continue;
            ++opaque;
            const QRgb p = painted.pixel(x, y);
            // Channel differences are summed: 2 + 2 + 2 passes, 3 + 2 + 2 counts as off.
            if (std::abs(qRed(f) - qRed(p)) + std::abs(qGreen(f) - qGreen(p)) + std::abs(qBlue(f) - qBlue(p)) > 6)
                ++off;
        }
    }
    QVERIFY(opaque > 10000);
    // Integer division: with 10001 opaque pixels, 99 may differ but 100 fail.
    QVERIFY2(off < opaque / 100, qPrintable(QStringLiteral("%1 of %2 opaque pixels differ").arg(off).arg(opaque)));
}

QTEST_MAIN(HiDpiTest)
#include "HiDpiTest.moc"
