#include "app/DisplayCheck.h"
#include "app/StartUp.h"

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

    const ostrel::StartUp startUp;
    return app.exec();
}
