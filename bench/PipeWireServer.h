#pragma once

#include "tests/e2e/driver/Process.h"

#include <filesystem>
#include <optional>
#include <string>

namespace ostrel::bench {

// A PipeWire of the bench's own, with its session manager and its
// PulseAudio protocol server, and a null sink as the default output: its
// runtime folder, home and session bus (the session manager needs one)
// under `folder`, nothing of the user's session touched.
class PipeWireServer {
public:
    explicit PipeWireServer(std::filesystem::path folder);
    ~PipeWireServer();
    PipeWireServer(const PipeWireServer&) = delete;
    PipeWireServer& operator=(const PipeWireServer&) = delete;

    std::string address() const { return "unix:" + (folder_ / "runtime" / "pulse" / "native").string(); }
    xdriver::Process::Environment clientEnvironment() const;

    // Starts the three daemons and makes the sink; throws if they do not answer.
    void start(const std::string& sink);

private:
    xdriver::Process::Environment environment() const;

    std::filesystem::path folder_;
    std::optional<xdriver::Process> bus_;
    std::optional<xdriver::Process> pipewire_;
    std::optional<xdriver::Process> sessionManager_;
    std::optional<xdriver::Process> pulse_;
    std::string sink_;
};

} // namespace ostrel::bench
