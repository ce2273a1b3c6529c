#pragma once

#include "tests/e2e/driver/Process.h"

#include <string>

namespace ostrel::e2e {

// A private weston for one test: its own runtime directory (mode 0700, as
// Wayland clients insist), its own socket, and a log holding the protocol
// dump that ProtocolLog reads. Headless with the pixman renderer, or with
// the X11 backend as a window on $DISPLAY, where XTest input reaches it;
// with Xwayland, it also serves X clients on a display of its own.
// Taken down, directory and all, when the object goes.
class Weston {
public:
    enum class Backend { Headless, X11 };
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    enum class Xwayland { Off, On };
    explicit Weston(Backend backend, Xwayland xwayland = Xwayland::Off);
    ~Weston();
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    // Waits until clients can connect (and, for X11, its window is up).
    // False, with the reason in `why`, when weston did not come up in time.
    bool waitReady(xdriver::Clock::duration timeout, std::string& why);

    // The X display (":N") that Xwayland serves, once weston has chosen it;
    // empty if it did not in time. Xwayland itself starts with its first client.
    std::string xwaylandDisplay(xdriver::Clock::duration timeout) const;

    // The environment of a Wayland client of this compositor.
    xdriver::Process::Environment clientEnvironment() const;
    const std::string& runtimeDir() const { return runtimeDir_; }
    const std::string& logPath() const { return logPath_; }
    // The log's last lines, for failure messages.
    std::string logTail() const;

    static constexpr const char* kSocket = "ostrel-test";

private:
    std::string runtimeDir_;
    std::string logPath_;
    Backend backend_;
    std::optional<xdriver::Process> process_;
};

} // namespace ostrel::e2e
