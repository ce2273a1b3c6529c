/*
 * Starts a weston process in a fresh temporary directory and reads its state back from the files
 * there. The constructor only launches it; until waitReady has returned true, a client may find no
 * socket to connect to. waitReady and xwaylandDisplay both poll the log that weston writes. The
 * destructor ends the process before it removes the directory, so the paths handed out go with the
 * object.
 */
#include "tests/e2e/wayland/Weston.h"

#include "tests/e2e/driver/Error.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sstream>

namespace ostrel::e2e {

using namespace xdriver;

namespace {

std::string makeRuntimeDir()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/ostrel-weston.XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) // created 0700
        throw DriverError("cannot make a runtime directory under " + pattern);
    return pattern;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    // A file that is missing or still empty gives an empty string, so the polling loops can read
    // the log before weston has written to it.
    text << in.rdbuf();
    return text.str();
}

} // namespace

Weston::Weston(Backend backend, Xwayland xwayland)
    : runtimeDir_(makeRuntimeDir())
    , logPath_(runtimeDir_ + "/weston.log")
    , backend_(backend)
{
    std::vector<std::string> argv{
        "weston",
        backend == Backend::Headless ? "--backend=headless-backend.so" : "--backend=x11-backend.so",
        "--use-pixman",
        std::string("--socket=") + kSocket,
        "--width=" + std::to_string(kWidth),
        "--height=" + std::to_string(kHeight),
        "--idle-time=0", // no screen lock halfway through a slow test
        "--logger-scopes=log,proto",
        "--log=" + logPath_,
    };
    if (xwayland == Xwayland::On) {
        // The shell's fade of a closing window would pass for a lit tile
        // to a test that reads the board on weston's output.
        const std::string config = runtimeDir_ + "/weston.ini";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // weston is launched.
        std::ofstream(config) << "[shell]\nclose-animation=none\n";
        argv.emplace_back("--config=" + config);
        argv.emplace_back("--xwayland");
    } else {
        argv.emplace_back("--no-config");
    }
    // Weston refuses a runtime directory others could read.
    process_ = Process::launch(argv, {{"XDG_RUNTIME_DIR", runtimeDir_}, {"WAYLAND_DISPLAY", ""}},
                               runtimeDir_ + "/weston.stderr");
}

Weston::~Weston()
{
    if (process_ && process_->running()) {
        process_->signal(SIGTERM);
        if (!process_->waitExit(10s))
            process_->kill();
    }
    // With an error code, a failed removal does not throw filesystem_error out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(runtimeDir_, ignored);
}

bool Weston::waitReady(Clock::duration timeout, std::string& why)
{
    const std::string socket = runtimeDir_ + "/" + kSocket;
    // The X11 output is usable once weston has said which window it got.
    const char* readyLine = backend_ == Backend::X11 ? "x11 output " : "Output 'headless' enabled";
    // The wait also ends when the process dies, so a crash at start does not use up the timeout.
    // `ready` is true then too, which is why running() is asked again before `ready` is looked at.
    const bool ready = waitUntil(
        [&] {
            struct stat info {};
            return !process_->running() ||
                   (stat(socket.c_str(), &info) == 0 && readFile(logPath_).find(readyLine) != std::string::npos);
        },
        timeout, 20ms);
    if (!process_->running()) {
        why = "weston ended at start: " + process_->waitExit(0ms)->describe() + "\n" + readFile(runtimeDir_ + "/weston.stderr") + logTail();
        return false;
    }
    if (!ready)
        why = "weston did not come up in time\n" + logTail();
    return ready;
}

std::string Weston::xwaylandDisplay(Clock::duration timeout) const
{
    const std::string announced = "xserver listening on display ";
    std::string display;
    waitUntil(
        [&] {
            const std::string log = readFile(logPath_);
            const auto at = log.find(announced);
            // With the announcement at 40, its 29 characters and the newline at 71, the count is
            // 71 - 40 - 29 = 2, enough for ":1".
            if (at != std::string::npos)
                display = log.substr(at + announced.size(), log.find('\n', at) - at - announced.size());
            return !display.empty();
        },
        timeout, 20ms);
    return display;
}

Process::Environment Weston::clientEnvironment() const
{
    return {{"XDG_RUNTIME_DIR", runtimeDir_}, {"WAYLAND_DISPLAY", kSocket}, {"QT_QPA_PLATFORM", "wayland"}};
}

std::string Weston::logTail() const
{
    const std::string text = readFile(logPath_);
    std::istringstream lines(text);
    std::vector<std::string> kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("][proto]") == std::string::npos) // weston's own messages, not the dump
            kept.push_back(line);
    }
    std::string tail;
    // Of 45 kept lines the loop starts at 5 and takes the last 40. The comparison comes first
    // because the subtraction is unsigned and would wrap for a shorter log.
    for (std::size_t i = kept.size() > 40 ? kept.size() - 40 : 0; i < kept.size(); ++i)
        tail += kept[i] + "\n";
    return tail;
}

} // namespace ostrel::e2e
