/*
 * Records on a thread that appends each block to samples_ and notes in reads_ when it came and how
 * many frames there were by then. Both columns of reads_ only grow, which lets timeOf and frameAt
 * find their place by binary search, one by frame and the other by time. mutex_ guards everything
 * the thread and the callers share.
 */
#include "support/MonitorRecorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <stdexcept>

namespace ostrel::testing {

namespace {

constexpr std::size_t kReadFrames = MonitorRecorder::kRate / 1000; // 1 ms

// Rounds down to whole microseconds: 48 frames are 1000, one frame is 20.
std::chrono::microseconds framesToTime(std::size_t frames)
{
    return std::chrono::microseconds(static_cast<long long>(frames) * 1'000'000 / MonitorRecorder::kRate);
}

} // namespace

MonitorRecorder::MonitorRecorder(const std::string& address, const std::string& sink)
{
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, kRate, 1};
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    // Asks for blocks of 48 frames, 192 bytes. Larger blocks would make the times in reads_
    // coarser.
    attr.fragsize = static_cast<std::uint32_t>(kReadFrames * sizeof(float));
    int error = 0;
    const std::string source = sink + ".monitor";
    stream_ = pa_simple_new(address.c_str(), "ostrel-test-recorder", PA_STREAM_RECORD, source.c_str(), "monitor",
                            &spec, nullptr, &attr, &error);
    if (!stream_)
        throw std::runtime_error(std::string("cannot record the monitor: ") + pa_strerror(error));
    // Started last, because record() reads from stream_ at once.
    thread_ = std::thread([this] { record(); });
}

MonitorRecorder::~MonitorRecorder()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    // The thread looks at stop_ between reads, so this waits for the read under way. The stream is
    // freed only afterwards, since that read still uses it.
    thread_.join();
    pa_simple_free(stream_);
}

void MonitorRecorder::record()
{
    std::vector<float> chunk(kReadFrames);
    for (;;) {
        {
            const std::lock_guard lock(mutex_);
            if (stop_)
                return;
        }
        int error = 0;
        // Blocks until the whole chunk is there, so it runs without the lock. A failed read ends
        // the thread, and what was recorded so far remains available.
        if (pa_simple_read(stream_, chunk.data(), chunk.size() * sizeof(float), &error) < 0)
            return;
        // Taken before the lock, so that waiting for a caller does not make the block look later
        // than it was.
        const Clock::time_point now = Clock::now();
        const std::lock_guard lock(mutex_);
        samples_.insert(samples_.end(), chunk.begin(), chunk.end());
        reads_.push_back({now, samples_.size()});
    }
}

std::vector<float> MonitorRecorder::samples() const
{
    const std::lock_guard lock(mutex_);
    return samples_;
}

std::vector<float> MonitorRecorder::samples(std::size_t from, std::size_t until) const
{
    const std::lock_guard lock(mutex_);
    // Cutting `until` first and then `from` to it turns a range beyond the recording into an empty
    // one, never a reversed one.
    until = std::min(until, samples_.size());
    from = std::min(from, until);
    return {samples_.begin() + static_cast<long>(from), samples_.begin() + static_cast<long>(until)};
}

std::size_t MonitorRecorder::recorded() const
{
    const std::lock_guard lock(mutex_);
    return samples_.size();
}

void MonitorRecorder::setOwnLatency(Clock::duration latency)
{
    const std::lock_guard lock(mutex_);
    ownLatency_ = latency;
}

MonitorRecorder::Clock::time_point MonitorRecorder::timeOf(std::size_t frame) const
{
    const std::lock_guard lock(mutex_);
    return arrivalOf(frame) - ownLatency_;
}

MonitorRecorder::Clock::time_point MonitorRecorder::arrivalOf(std::size_t frame) const
{
    // Finds the first read whose total exceeds the frame: with totals 48 and 96, frame 47 belongs
    // to the first read and frame 48 to the second.
    const auto read = std::upper_bound(reads_.begin(), reads_.end(), frame,
                                       [](std::size_t f, const Read& r) { return f < r.frames; });
    // A frame not yet recorded is placed after the last read at the nominal rate: with 96 frames
    // so far, frame 144 comes 1 ms later. With no reads at all the result is the clock's epoch.
    if (read == reads_.end())
        return reads_.empty() ? Clock::time_point() : reads_.back().when + framesToTime(frame - reads_.back().frames);
    // The read's block ends at its time; a frame earlier in it came no
    // sooner than the read before.
    const Clock::time_point estimate = read->when - framesToTime(read->frames - 1 - frame);
    return read == reads_.begin() ? estimate : std::max(estimate, std::prev(read)->when);
}

// The reverse of timeOf: it adds the latency that timeOf takes off.
std::size_t MonitorRecorder::frameAt(Clock::time_point played) const
{
    const std::lock_guard lock(mutex_);
    const Clock::time_point time = played + ownLatency_;
    const auto read = std::lower_bound(reads_.begin(), reads_.end(), time,
                                       [](const Read& r, Clock::time_point t) { return r.when < t; });
    if (read == reads_.end()) {
        if (reads_.empty())
            return 0;
        const auto after = std::chrono::duration_cast<std::chrono::microseconds>(time - reads_.back().when);
        // A time past the last read counts on at the nominal rate, 2 ms after it being 96 frames
        // more.
        return reads_.back().frames + static_cast<std::size_t>(after.count() * kRate / 1'000'000);
    }
    const auto before = std::chrono::duration_cast<std::chrono::microseconds>(read->when - time);
    const std::size_t back = static_cast<std::size_t>(before.count() * kRate / 1'000'000);
    const std::size_t floor = read == reads_.begin() ? 0 : std::prev(read)->frames;
    // Stays within the read's own block and keeps the unsigned subtraction from wrapping. With
    // totals 48 and 96, going back 10 frames gives 86, while going back 60 gives the floor, 48.
    return read->frames > back + floor ? read->frames - back : floor;
}

} // namespace ostrel::testing
