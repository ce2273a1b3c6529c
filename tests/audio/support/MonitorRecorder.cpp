#include "support/MonitorRecorder.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <stdexcept>

namespace ostrel::testing {

namespace {

constexpr std::size_t kReadFrames = MonitorRecorder::kRate / 200; // 5 ms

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
    attr.fragsize = static_cast<std::uint32_t>(kReadFrames * sizeof(float));
    int error = 0;
    const std::string source = sink + ".monitor";
    stream_ = pa_simple_new(address.c_str(), "ostrel-test-recorder", PA_STREAM_RECORD, source.c_str(), "monitor",
                            &spec, nullptr, &attr, &error);
    if (!stream_)
        throw std::runtime_error(std::string("cannot record the monitor: ") + pa_strerror(error));
    thread_ = std::thread([this] { record(); });
}

MonitorRecorder::~MonitorRecorder()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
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
        if (pa_simple_read(stream_, chunk.data(), chunk.size() * sizeof(float), &error) < 0)
            return;
        const Clock::time_point now = Clock::now();
        const std::lock_guard lock(mutex_);
        samples_.insert(samples_.end(), chunk.begin(), chunk.end());
        offsets_.push_back(now - framesToTime(samples_.size()) - Clock::time_point());
    }
}

std::vector<float> MonitorRecorder::samples() const
{
    const std::lock_guard lock(mutex_);
    return samples_;
}

MonitorRecorder::Clock::duration MonitorRecorder::offset() const
{
    const std::lock_guard lock(mutex_);
    if (offsets_.empty())
        return {};
    // No read comes before the sink has mixed what it returns, and a read
    // that was itself late only overstates: the earliest is the best.
    return *std::min_element(offsets_.begin(), offsets_.end());
}

MonitorRecorder::Clock::time_point MonitorRecorder::timeOf(std::size_t frame) const
{
    return Clock::time_point() + offset() + framesToTime(frame);
}

std::size_t MonitorRecorder::frameAt(Clock::time_point time) const
{
    const auto since = time - (Clock::time_point() + offset());
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(since).count();
    return micros <= 0 ? 0 : static_cast<std::size_t>(micros * kRate / 1'000'000);
}

} // namespace ostrel::testing
