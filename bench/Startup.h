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
    std::optional<long> peakRssKiB;           // VmHWM once the main window rests
};

// The minimal window's launch: to its first pixels, and its peak memory once
// it has rested a second.
struct FloorFigures {
    std::optional<double> windowCreated; // process start → its X window exists
    std::optional<double> firstPixels;
    std::optional<long> peakRssKiB;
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
// window is up and idle, with the program still running. With `cores`
// (taskset's list, "2,3") the program runs on those CPUs only.
Launch launchAndWatchStartup(const std::string& program, const std::string& cores = {});

// The same watch of the middle of the screen for the minimal window of
// bench/MinimalWindow.cpp, which is ended by SIGTERM once measured.
FloorFigures launchAndWatchFloor(const std::string& program, const std::string& cores);

} // namespace ostrel::bench
