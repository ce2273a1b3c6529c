/*
 * Runs a private session bus, PipeWire, its session manager and the Pulse server as child
 * processes. start launches them in order of dependency and polls with pactl until the server
 * answers; the destructor stops them in reverse. The daemons and pactl share environment(), while
 * clientEnvironment() is for programs that should play into the sink.
 */
#include "bench/PipeWireServer.h"

#include "tests/e2e/driver/Error.h"
#include "tests/e2e/driver/Wait.h"

#include <csignal>

namespace ostrel::bench {

namespace {

using namespace std::chrono_literals;

// An empty optional is skipped, so the destructor also works after a start that threw half-way.
void stop(std::optional<xdriver::Process>& process)
{
    if (!process)
        return;
    process->signal(SIGTERM);
    if (!process->waitExit(5s))
        process->kill();
    process.reset();
}

} // namespace

PipeWireServer::PipeWireServer(std::filesystem::path folder) : folder_(std::move(folder))
{
    std::filesystem::create_directories(folder_ / "home");
    std::filesystem::create_directories(folder_ / "runtime");
}

PipeWireServer::~PipeWireServer()
{
    stop(pulse_);
    stop(sessionManager_);
    stop(pipewire_);
    stop(bus_);
}

xdriver::Process::Environment PipeWireServer::environment() const
{
    // PULSE_SERVER is for pactl; address() must match the socket pipewire-pulse makes under
    // XDG_RUNTIME_DIR.
    return {{"HOME", (folder_ / "home").string()},
            {"XDG_RUNTIME_DIR", (folder_ / "runtime").string()},
            {"XDG_CONFIG_HOME", (folder_ / "home" / ".config").string()},
            {"XDG_STATE_HOME", (folder_ / "home" / ".state").string()},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder_ / "bus").string()},
            {"DISPLAY", ""},
            {"PULSE_SERVER", address()}};
}

xdriver::Process::Environment PipeWireServer::clientEnvironment() const
{
    // sink_ is empty until start has been called.
    return {{"PULSE_SERVER", address()}, {"PULSE_SINK", sink_}};
}

void PipeWireServer::start(const std::string& sink)
{
    sink_ = sink;
    const auto environment = this->environment();
    const std::string errors = (folder_ / "daemons.log").string();
    bus_ = xdriver::Process::launch({"dbus-daemon", "--session", "--nofork", "--address=unix:path=" + (folder_ / "bus").string()},
                                    environment, errors);
    // launch does not wait for the daemon to listen, so the socket file is the sign that the bus
    // is up.
    if (!xdriver::waitUntil([&] { return std::filesystem::exists(folder_ / "bus"); }, 10s))
        throw xdriver::DriverError("the private session bus did not start; see " + errors);
    pipewire_ = xdriver::Process::launch({"pipewire"}, environment, errors);
    std::this_thread::sleep_for(300ms);
    sessionManager_ = xdriver::Process::launch({"wireplumber"}, environment, errors);
    pulse_ = xdriver::Process::launch({"pipewire-pulse"}, environment, errors);
    // exec puts pactl in the shell's place, so the status is pactl's own. The shell splits the
    // command, so a sink name must be one plain word. A tool still running after 5 s counts as
    // failed.
    const auto run = [&](const std::string& command) {
        xdriver::Process tool = xdriver::Process::launch({"sh", "-c", "exec pactl " + command + " >/dev/null"},
                                                         environment, errors);
        const auto status = tool.waitExit(5s);
        return status && status->succeeded();
    };
    if (!xdriver::waitUntil([&] { return run("info"); }, 20s, 200ms))
        throw xdriver::DriverError("the private PipeWire did not answer; see " + errors);
    // The sink appears a moment after the module is loaded.
    if (!run("load-module module-null-sink sink_name=" + sink + " rate=48000 channels=1")
        || !xdriver::waitUntil([&] { return run("set-default-sink " + sink); }, 5s, 100ms))
        throw xdriver::DriverError("the private PipeWire made no null sink; see " + errors);
}

} // namespace ostrel::bench
