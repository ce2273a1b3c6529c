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

QTEST_MAIN(SplashScreenTest)
#include "SplashScreenTest.moc"
