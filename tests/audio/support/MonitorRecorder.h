#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pa_simple;

namespace ostrel::testing {

// Records what a sink plays, from its monitor source, on a thread of its
// own, and stamps the recording on the steady clock. A monitor hands on
// each block the moment the sink mixes it, and the recorder asks for small
// blocks, so the earliest read tells when each frame reached the sink to
// about a millisecond. (The monitor's reported latency is the sink's own and
// says nothing about this.)
class MonitorRecorder {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kRate = 48000;

    // Throws when the server cannot be reached.
    MonitorRecorder(const std::string& address, const std::string& sink);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    std::vector<float> samples() const;
    // When the sink played frame `frame` of the recording, and the frame it
    // played at `time`.
    Clock::time_point timeOf(std::size_t frame) const;
    std::size_t frameAt(Clock::time_point time) const;

private:
    void record();
    Clock::duration offset() const; // sink time of frame 0

    pa_simple* stream_ = nullptr;
    bool stop_ = false;
    mutable std::mutex mutex_;
    std::vector<float> samples_;
    std::vector<Clock::duration> offsets_; // one bound on offset() per read
    std::thread thread_;
};

} // namespace ostrel::testing
