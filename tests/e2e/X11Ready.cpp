// Waits until the X server named by $DISPLAY accepts connections and, with
// --wm, until a window manager has taken over the screen. x11-session.sh
// runs it so a test's first window is always managed: without that wait a
// program mapped in the first few milliseconds would never get a frame.
//
//   ostrel-x11-ready [--wm] [--timeout SECONDS]
//
// Exit code 0 when ready, 1 on timeout.

#include "tests/e2e/driver/Connection.h"
#include "tests/e2e/driver/Error.h"
#include "tests/e2e/driver/Wait.h"
#include "tests/e2e/driver/WindowManager.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

using namespace ostrel::xdriver;

int main(int argc, char** argv)
{
    bool needWm = false;
    double seconds = 10;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--wm") {
            needWm = true;
        } else if (arg == "--timeout" && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        } else {
            std::cerr << "usage: " << argv[0] << " [--wm] [--timeout SECONDS]\n";
            return 2;
        }
    }
    const auto timeout = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const auto deadline = Clock::now() + timeout;

    std::unique_ptr<Connection> display;
    const bool connected = waitUntil(
        [&] {
            try {
                display = std::make_unique<Connection>();
                return true;
            } catch (const DriverError&) {
                return false;
            }
        },
        timeout, 20ms);
    if (!connected) {
        std::cerr << "ostrel-x11-ready: no X server answered within " << seconds << " s\n";
        return 1;
    }
    if (needWm && !waitForWindowManager(*display, deadline - Clock::now())) {
        std::cerr << "ostrel-x11-ready: no window manager took over " << display->name() << " within " << seconds
                  << " s\n";
        return 1;
    }
    return 0;
}
