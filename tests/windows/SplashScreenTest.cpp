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
    SplashScreen splash;
    QCOMPARE(splash.size(), QSize(310, 100));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    qreal halfway = -1;
    QTimer::singleShot(SplashScreen::kRevealMs / 2, &splash, [&] { halfway = splash.revealProgress(); });
    QElapsedTimer elapsed;
    elapsed.start();
    QCOMPARE(splash.exec(), int(QDialog::Accepted));
    // Order, not speed: it closed by itself after its lifetime, and the
    // reveal was under way half a second in and complete by the end.
    QVERIFY2(elapsed.elapsed() >= SplashScreen::kLifetimeMs - 1, QByteArray::number(elapsed.elapsed()));
    QVERIFY(halfway > 0.1 && halfway < 0.9);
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
