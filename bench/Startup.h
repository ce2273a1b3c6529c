#pragma once

#include "tests/e2e/driver/XDriver.h"

#include <optional>
#include <string>

namespace ostrel::bench {

// Start-up of one launch, in milliseconds; nothing where the bench did not
// see the moment.
struct StartupFigures {
    std::optional<double> splashCreated;      // process start → the banner's X window exists
    std::optional<double> firstSplashPixels;  // process start → first banner pixels on screen
    std::optional<double> splashGone;         // banner's window created → unmapped
    std::optional<double> mainWindowOnScreen; // banner's window created → main window painted
};

struct Launch {
    xdriver::Process process;
    xdriver::WindowInfo mainWindow;
    StartupFigures figures;
};

// Starts the program and watches the middle of the screen, where the banner
// and then the main window appear, through X clients of its own: one reading
// a strip of pixels across the centre in a tight loop, one told by the
// server of every window created on the screen. Returns once the main
// window is up and idle, with the program still running.
Launch launchAndWatchStartup(const std::string& program);

} // namespace ostrel::bench
