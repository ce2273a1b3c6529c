#pragma once

#include "bench/BoardProbe.h"
#include "bench/PipeWireServer.h"
#include "support/MonitorRecorder.h"
#include "support/PrivateSoundServer.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace ostrel::bench {

// A private sound server for the program the bench launches, and a
// recording of its null sink on the bench's own clock, as the sink played it
// (the recorder's own latency measured at start and counted out). While it lives,
// programs started by the bench play there, with a settings folder of their
// own (so sound is on).
class SoundProbe {
public:
    enum class Server { PulseAudio, PipeWire };

    explicit SoundProbe(Server server = Server::PulseAudio);
    ~SoundProbe();

    const testing::MonitorRecorder& recorder() const { return *recorder_; }
    Clock::duration recorderLatency() const { return recorderLatency_; }

    // A tone's onset at the server: the first sound after `from`, if any
    // comes before `until`.
    std::optional<Clock::time_point> onsetBetween(Clock::time_point from, Clock::time_point until) const;
    // The strongest pitch in the stretch, in Hz.
    double pitchOf(Clock::time_point from, Clock::duration length) const;

private:
    std::vector<float> stretch(Clock::time_point from, Clock::time_point until) const;

    std::filesystem::path folder_;
    std::optional<testing::PrivateSoundServer> server_;
    std::optional<PipeWireServer> pipeWire_;
    std::optional<testing::MonitorRecorder> recorder_;
    Clock::duration recorderLatency_{};
};

} // namespace ostrel::bench
