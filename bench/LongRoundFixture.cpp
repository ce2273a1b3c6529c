// The game's main window, without the banner, plus one key (F9) that starts a
// round of a chosen length and show interval, exactly as the New game
// dialog's Start would. The benchmark presses F9 from outside, so the
// round's timing includes the same input path as a real Start.
//
//   ostrel-long-round [--interval MS] [--length TILES]

#include "windows/MainWindow.h"
#include "windows/skin/Skin.h"

#include <QApplication>
#include <QShortcut>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    int interval = 100;
    int length = 50;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--interval") == 0)
            interval = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--length") == 0)
            length = std::atoi(argv[i + 1]);
    }
    if (interval <= 0 || length <= 0 || length > 100) {
        std::fprintf(stderr, "usage: ostrel-long-round [--interval MS] [--length 1..100]\n");
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrel 2"));
    ostrel::Skin::activate();
    ostrel::MainWindow window;
    window.adjustSize();
    window.centreOnScreen();

    auto* start = new QShortcut(QKeySequence(Qt::Key_F9), &window);
    QObject::connect(start, &QShortcut::activated, &window, [&window, interval, length] {
        window.startGame({ostrel::Millis{interval}, length});
    });

    window.show();
    return app.exec();
}
