#pragma once

#include "windows/SplashScreen.h"

#include <functional>
#include <memory>
#include <vector>

namespace ostrel {

class MainWindow;

// The program's start: the banner first, since its first frame is what the
// player waits for, then the rest of the game built in steps on the event
// loop while the banner stays, and the main window shown the moment the
// banner is done.
class StartUp {
public:
    StartUp();
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

private:
    // One step, with the next queued behind it, so that the banner's reveal
    // keeps its frames in between.
    void buildNextStep();
    void showGame();

    SplashScreen splash_;
    std::unique_ptr<MainWindow> window_;
    std::vector<std::function<void()>> steps_;
    std::size_t stepsDone_ = 0;
};

} // namespace ostrel
