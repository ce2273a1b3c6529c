#pragma once

#include "app/DisplayCheck.h"

#include <string>

namespace ostrel {

// What the command line asks for, read before Qt starts: --help and
// --version need no display, and a bad option must not open a window.
// Qt's own options (-platform, -display, -style, ...) are accepted and
// left in place for Qt, with one or two dashes as Qt takes them.
struct CommandLine {
    enum class Action { Run, PrintHelp, PrintVersion, Fail };

    Action action = Action::Run;
    std::string output;     // the help, the version line, or the error and the hint
    DisplayRequest display; // -platform, -display and -platformpluginpath
};

CommandLine parseCommandLine(int argc, char** argv);

} // namespace ostrel
