#include "windows/SplashScreen.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using ostrel::SplashScreen;

namespace {

// Far beyond the banner's two seconds: a busy machine is slow, not wrong.
constexpr int kFinishTimeoutMs = 30'000;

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
    // Sampled all along rather than at a fixed moment, which a busy machine
    // may reach before the banner shows or after its reveal.
    bool underWay = false;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, &splash, [&] {
        const qreal progress = splash.revealProgress();
        underWay = underWay || (progress > 0.1 && progress < 0.9);
    });
    sampler.start(20);
    QSignalSpy finished(&splash, &SplashScreen::finished);
    splash.show();
    QVERIFY(finished.wait(kFinishTimeoutMs));
    // Order, not speed: it hid by itself after its lifetime, and the reveal
    // went through its middle and was complete by the end.
    QVERIFY2(elapsed.elapsed() >= SplashScreen::kLifetimeMs - 1, QByteArray::number(elapsed.elapsed()));
    QVERIFY(!splash.isVisible());
    QVERIFY(underWay);
    QCOMPARE(splash.revealProgress(), 1.0);
    QCOMPARE(finished.count(), 1);
}

void SplashScreenTest::tellsWhenWhollyShownBeforeItFinishes()
{
    SplashScreen splash;
    QStringList heard;
    connect(&splash, &SplashScreen::revealed, this, [&] {
        heard << (splash.revealProgress() == 1.0 ? QStringLiteral("revealed") : QStringLiteral("revealed early"));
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
    const qreal opacity = SplashScreen::rowOpacity(row, progress);
    QVERIFY2(opacity >= lowest && opacity <= highest, QByteArray::number(opacity));
}

void SplashScreenTest::revealNeverDimsARowAndStaysSymmetric()
{
    // Frame by frame at 60 Hz: a row that flickered darker, or a top half
    // running ahead of the bottom, would show.
    constexpr int kRows = 100;
    constexpr int kFrames = 60;
    for (int row = 0; row < kRows; ++row) {
        qreal before = 0;
        for (int frame = 0; frame <= kFrames; ++frame) {
            const qreal progress = static_cast<qreal>(frame) / kFrames;
            const qreal opacity = SplashScreen::rowOpacity(row, progress);
            QVERIFY2(opacity >= before, qPrintable(QStringLiteral("row %1, frame %2").arg(row).arg(frame)));
            QCOMPARE(opacity, SplashScreen::rowOpacity(kRows - 1 - row, progress));
            before = opacity;
        }
    }
}

QTEST_MAIN(SplashScreenTest)
#include "SplashScreenTest.moc"
