#include "windows/SplashScreen.h"

#include <QElapsedTimer>
#include <QTest>

using ostrel::SplashScreen;

class SplashScreenTest : public QObject {
    Q_OBJECT

private slots:
    void closesByItselfAndRevealsMeanwhile();
    void ignoresKeysAndClicks();
};

void SplashScreenTest::closesByItselfAndRevealsMeanwhile()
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
    QCOMPARE(splash.exec(), int(QDialog::Accepted));
    // Order, not speed: it closed by itself after its lifetime, and the
    // reveal went through its middle and was complete by the end.
    QVERIFY2(elapsed.elapsed() >= SplashScreen::kLifetimeMs - 1, QByteArray::number(elapsed.elapsed()));
    QVERIFY(underWay);
    QCOMPARE(splash.revealProgress(), 1.0);
}

void SplashScreenTest::ignoresKeysAndClicks()
{
    SplashScreen splash;
    bool stillOpen = false;
    QTimer::singleShot(300, &splash, [&] {
        QTest::keyClick(&splash, Qt::Key_Escape);
        QTest::keyClick(&splash, Qt::Key_Return);
        QTest::mouseClick(&splash, Qt::LeftButton);
        splash.close();
        stillOpen = splash.isVisible();
    });
    splash.exec();
    QVERIFY(stillOpen);
}

QTEST_MAIN(SplashScreenTest)
#include "SplashScreenTest.moc"
