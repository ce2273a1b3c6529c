#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/StartUp.h"
#include "app/TeardownDeadline.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Far beyond what Qt's teardown takes even in the sanitizer build on a busy
// machine, and still an end.
constexpr std::chrono::seconds kTeardownGrace{10};

// argv without -platform and its value: the platform chosen goes to Qt
// through its variable, which the option would override.
std::vector<char*> withoutPlatformOption(int argc, char** argv)
{
    std::vector<char*> kept;
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        const char* name = std::strncmp(arg, "--", 2) == 0 ? arg + 2 : arg + 1;
        if (i > 0 && arg[0] == '-' && std::strcmp(name, "platform") == 0) {
            ++i; // its value
            continue;
        }
        if (i > 0 && arg[0] == '-' && std::strncmp(name, "platform=", 9) == 0)
            continue;
        kept.push_back(argv[i]);
    }
    kept.push_back(nullptr);
    return kept;
}

} // namespace

int main(int argc, char* argv[])
{
    const ostrel::CommandLine commandLine = ostrel::parseCommandLine(argc, argv);
    switch (commandLine.action) {
    case ostrel::CommandLine::Action::PrintHelp:
    case ostrel::CommandLine::Action::PrintVersion:
        std::fputs(commandLine.output.c_str(), stdout);
        return 0;
    case ostrel::CommandLine::Action::Fail:
        std::fputs(commandLine.output.c_str(), stderr);
        return 2;
    case ostrel::CommandLine::Action::Run:
        break;
    }

    const ostrel::DisplayChoice display = ostrel::chooseDisplay(commandLine.display);
    if (display.problem) {
        std::fprintf(stderr, "ostrel2: %s\n", display.problem->c_str());
        return 2;
    }
    if (!display.platform.empty())
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(display.platform));

    std::vector<char*> qtArguments = withoutPlatformOption(argc, argv);
    int qtArgc = static_cast<int>(qtArguments.size()) - 1;
    auto app = std::make_unique<QApplication>(qtArgc, qtArguments.data());
    // Not a display name: Qt would append that to every window title.
    QApplication::setApplicationName(QStringLiteral("Ostrel 2"));
    QApplication::setDesktopFileName(QStringLiteral(OSTREL_APP_ID));
    QApplication::setApplicationVersion(QStringLiteral(OSTREL_VERSION));

    int status = 0;
    {
        const ostrel::StartUp startUp;
        status = app->exec();
    }
    const ostrel::TeardownDeadline deadline(status, kTeardownGrace);
    app.reset();
    return status;
}
