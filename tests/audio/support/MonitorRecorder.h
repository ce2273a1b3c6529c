#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pa_simple;

namespace ostrel::testing {

// Records what a sink plays, from its monitor source, on a thread of its
// own, and stamps the recording on the steady clock. The recorder reads
// blocks of a millisecond, so the read that first returned a frame tells
// when the monitor handed it on, to about a block. A PulseAudio monitor hands
// on each block the moment the sink mixes it; PipeWire's hands on a cycle's
// mix whole at the start of the next cycle, so there a frame arrives a cycle
// after the sink mixed it: once that delay is measured (setOwnLatency), it
// is counted out. Record a sink that never rewinds (a null sink
// made with norewinds=1, or any PipeWire sink): when a sink rewinds to mix a
// client's new sound into a stretch it had already mixed, its monitor has
// already handed on the old stretch and never the new one, so the recording
// loses the first milliseconds of a sound that follows silence.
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
    // Frames `from` to `until` of the recording, as far as it has come; and
    // how many frames it holds. Cheaper than all of it, for polling.
    std::vector<float> samples(std::size_t from, std::size_t until) const;
    std::size_t recorded() const;
    // When the sink played frame `frame` of the recording, and the frame it
    // played at `time`.
    Clock::time_point timeOf(std::size_t frame) const;
    std::size_t frameAt(Clock::time_point time) const;
    // How long after the sink plays a frame the recorder has it; none
    // until told.
    void setOwnLatency(Clock::duration latency);

private:
    struct Read {
        Clock::time_point when;
        std::size_t frames; // recorded by then
    };
    void record();
    // When the read that returned `frame` came (or would come); under the lock.
    Clock::time_point arrivalOf(std::size_t frame) const;

    pa_simple* stream_ = nullptr;
    bool stop_ = false;
    Clock::duration ownLatency_{};
    mutable std::mutex mutex_;
    std::vector<float> samples_;
    std::vector<Read> reads_;
    std::thread thread_;
};

} // namespace ostrel::testing
