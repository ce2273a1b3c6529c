#pragma once

#include "tests/e2e/driver/Process.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ostrel::testing {

// A PulseAudio server of the test's own: a null sink that never rewinds
// (so that its monitor records every sound whole) as its only output,
// its socket, runtime folder and home under `folder`, and nothing of the
// user's session touched (no autospawn, no D-Bus, no realtime requests).
class PrivateSoundServer {
public:
    static constexpr const char* kSink = "ostrel_test";

    // Without `withSink` the server has no output at all: a machine with no sound device.
    explicit PrivateSoundServer(std::filesystem::path folder, bool withSink = true);
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // For PULSE_SERVER: where clients find this server, running or not.
    std::string address() const { return "unix:" + socket().string(); }
    std::filesystem::path socket() const { return folder_ / "socket"; }
    // The environment a client of this server runs with.
    xdriver::Process::Environment clientEnvironment() const;

    // Starts the server and waits until it answers; throws if it does not.
    void start();
    // SIGKILL: a server that dies under its clients.
    void kill();
    bool running() const { return process_.has_value(); }

    // Whether a client's playback stream is connected and corked (paused
    // by its client); nothing when no stream is connected.
    std::optional<bool> streamCorked() const;

private:
    std::filesystem::path folder_;
    bool withSink_;
    std::optional<xdriver::Process> process_;
};

} // namespace ostrel::testing
