#pragma once

#include "windows/SplashScreen.h"

#include <functional>
#include <memory>
#include <vector>

namespace ostrel {

class MainWindow;

// The program's start: the banner first, since its first frame is what the
// player waits for; the rest of the game built in steps on the event loop
// once the banner's reveal is over and it stands still for its last second,
// so that nothing the player sees waits or stutters; and the main window
// shown the moment the banner is done.
class StartUp {
public:
    StartUp();
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

private:
    // One step, with the next queued behind it, so that what else the event
    // loop has to do comes in between.
    void buildNextStep();
    void showGame();

    std::unique_ptr<SplashScreen> splash_;
    std::unique_ptr<MainWindow> window_;
    std::vector<std::function<void()>> steps_;
    std::size_t stepsDone_ = 0;
};

} // namespace ostrel
