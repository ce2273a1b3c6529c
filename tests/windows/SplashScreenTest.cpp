#include "windows/SplashScreen.h"

#include "windows/RevealCurve.h"

#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using ostrel::SplashScreen;
using ostrel::revealRowOpacity;

namespace {

// Far beyond the banner's two seconds: a busy machine is slow, not wrong.
constexpr int kFinishTimeoutMs = 30'000;

QImage rowOf(const QImage& image, int row)
{
    return image.copy(0, row, image.width(), 1);
}

} // namespace

class SplashScreenTest : public QObject {
    Q_OBJECT

private slots:
    void hidesByItselfAndRevealsMeanwhile();
    void tellsWhenWhollyShownBeforeItFinishes();
    void ignoresKeysClicksAndClose();
    void revealOpensFromTheCentreLine_data();
    void revealOpensFromTheCentreLine();
    void revealNeverDimsARowAndStaysSymmetric();
};

void SplashScreenTest::hidesByItselfAndRevealsMeanwhile()
{
    // Started before the banner, whose lifetime counts from its creation, so
    // the time measured is never short of it however slow the machine.
    QElapsedTimer elapsed;
    elapsed.start();
    SplashScreen splash;
    QCOMPARE(splash.size(), QSize(310, 100));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    // Frames grabbed all along rather than at a fixed moment, which a busy
    // machine may reach before the banner shows or after its reveal. Once
    // wholly shown, the frame is the reference a frame under way is held to.
    QList<QImage> frames;
    QImage whole;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, &splash, [&] {
        if (whole.isNull() && splash.isVisible())
            frames << splash.grab().toImage();
    });
    connect(&splash, &SplashScreen::revealed, &splash, [&] { whole = splash.grab().toImage(); });
    sampler.start(20);
    QSignalSpy revealed(&splash, &SplashScreen::revealed);
    QSignalSpy finished(&splash, &SplashScreen::finished);
    splash.show();
    QVERIFY(finished.wait(kFinishTimeoutMs));
    // Order, not speed: it hid by itself after its lifetime, and the reveal
    // went through its middle and was complete by the end.
    QVERIFY2(elapsed.elapsed() >= SplashScreen::kLifetimeMs - 1, QByteArray::number(elapsed.elapsed()));
    QVERIFY(!splash.isVisible());
    QCOMPARE(revealed.count(), 1);
    QVERIFY(!whole.isNull());
    // Halfway, a quarter out is already wholly shown while the edge row is not.
    const bool underWay = std::any_of(frames.cbegin(), frames.cend(), [&](const QImage& frame) {
        return rowOf(frame, 25) == rowOf(whole, 25) && rowOf(frame, 0) != rowOf(whole, 0);
    });
    QVERIFY(underWay);
    QCOMPARE(finished.count(), 1);
}

void SplashScreenTest::tellsWhenWhollyShownBeforeItFinishes()
{
    // Started before the banner, so the time measured is never short of its
    // reveal: told before the reveal's second is over, it spoke too early.
    QElapsedTimer elapsed;
    elapsed.start();
    SplashScreen splash;
    QStringList heard;
    connect(&splash, &SplashScreen::revealed, this, [&] {
        const bool early = elapsed.elapsed() < SplashScreen::kRevealMs - 1;
        heard << (early ? QStringLiteral("revealed early") : QStringLiteral("revealed"));
    });
    connect(&splash, &SplashScreen::finished, this, [&] { heard << QStringLiteral("finished"); });
    QSignalSpy finished(&splash, &SplashScreen::finished);
    splash.show();
    QVERIFY(finished.wait(kFinishTimeoutMs));
    QCOMPARE(heard, QStringList({QStringLiteral("revealed"), QStringLiteral("finished")}));
}

void SplashScreenTest::ignoresKeysClicksAndClose()
{
    SplashScreen splash;
    QSignalSpy finished(&splash, &SplashScreen::finished);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QTest::keyClick(&splash, Qt::Key_Escape);
    QTest::keyClick(&splash, Qt::Key_Return);
    QTest::mouseClick(&splash, Qt::LeftButton);
    splash.close();
    QVERIFY(splash.isVisible());
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(kFinishTimeoutMs));
}

void SplashScreenTest::revealOpensFromTheCentreLine_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<qreal>("progress");
    QTest::addColumn<qreal>("lowest");
    QTest::addColumn<qreal>("highest");
    // The first frame already shows the middle rows; the edges come last.
    QTest::newRow("row above the centre line, first frame") << 49 << 0.0 << 0.95 << 1.0;
    QTest::newRow("row below the centre line, first frame") << 50 << 0.0 << 0.95 << 1.0;
    QTest::newRow("a quarter out, first frame") << 25 << 0.0 << 0.05 << 0.3;
    QTest::newRow("top row, first frame") << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("bottom row, a quarter in") << 99 << 0.25 << 0.0 << 0.0;
    QTest::newRow("a quarter out, halfway") << 25 << 0.5 << 1.0 << 1.0;
    QTest::newRow("top row, halfway") << 0 << 0.5 << 0.05 << 0.5;
    QTest::newRow("top row, done") << 0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("bottom row, done") << 99 << 1.0 << 1.0 << 1.0;
}

void SplashScreenTest::revealOpensFromTheCentreLine()
{
    QFETCH(int, row);
    QFETCH(qreal, progress);
    QFETCH(qreal, lowest);
    QFETCH(qreal, highest);
    const qreal opacity = revealRowOpacity(row, progress);
    QVERIFY2(opacity >= lowest && opacity <= highest, QByteArray::number(opacity));
}

void SplashScreenTest::revealNeverDimsARowAndStaysSymmetric()
{
    // Frame by frame at 60 Hz: a row that flickered darker, or a top half
    // running ahead of the bottom, would show.
    constexpr int kRows = ostrel::kRevealRows;
    constexpr int kFrames = 60;
    for (int row = 0; row < kRows; ++row) {
        qreal before = 0;
        for (int frame = 0; frame <= kFrames; ++frame) {
            const qreal progress = static_cast<qreal>(frame) / kFrames;
            const qreal opacity = revealRowOpacity(row, progress);
            QVERIFY2(opacity >= before, qPrintable(QStringLiteral("row %1, frame %2").arg(row).arg(frame)));
            QCOMPARE(opacity, revealRowOpacity(kRows - 1 - row, progress));
            before = opacity;
        }
    }
}

QTEST_MAIN(SplashScreenTest)
#include "SplashScreenTest.moc"
