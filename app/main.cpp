#include "app/DisplayCheck.h"
#include "windows/MainWindow.h"
#include "windows/SplashScreen.h"
#include "windows/skin/Skin.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    const ostrel::DisplayChoice display = ostrel::chooseDisplay();
    if (display.problem) {
        std::fprintf(stderr, "ostrel2: %s\n", display.problem->c_str());
        return 2;
    }
    if (!display.platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(display.platform));

    QApplication app(argc, argv);
    // Not a display name: Qt would append that to every window title.
    QApplication::setApplicationName(QStringLiteral("Ostrel 2"));
    QApplication::setDesktopFileName(QStringLiteral(OSTREL_APP_ID));
    QApplication::setApplicationVersion(QStringLiteral(OSTREL_VERSION));

    // Everything is built, idle and hidden, before the banner shows, so the
    // main window appears the moment the banner closes.
    ostrel::Skin::activate();
    ostrel::MainWindow window;
    window.adjustSize();
    window.centreOnScreen();
    window.winId();

    {
        // No window is visible when the banner closes; that must not end the program.
        QApplication::setQuitOnLastWindowClosed(false);
        ostrel::SplashScreen splash;
        splash.exec();
        QApplication::setQuitOnLastWindowClosed(true);
    }

    window.show();
    return app.exec();
}
