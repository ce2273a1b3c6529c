/*
 * Measures how late the recorder's timestamps are, by playing clicks and comparing when the server
 * took each one with when the recording shows it. ClickPlayer is driven by callbacks inside
 * play(): a ready context opens the stream, a ready stream asks the first timing question, and
 * each good answer asks the next. The callbacks report through failed_ and taken_, which play()
 * checks between events. The recorder must already be recording, as nothing here starts it.
 */
#include "bench/RecorderLatency.h"

#include "bench/Report.h"
#include "tests/e2e/driver/Error.h"
#include "tests/e2e/driver/Wait.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

namespace ostrel::bench {

namespace {

using Clock = testing::MonitorRecorder::Clock;
using namespace std::chrono_literals;

constexpr int kRate = testing::MonitorRecorder::kRate;
constexpr int kClicks = 25;
// About 200 ms, and no multiple of the recorder's reads or of a server's
// blocks, so that the clicks fall all over them, as cues do.
constexpr std::int64_t kClickEvery = kRate / 5 + 37;
// About 0.61 of full scale for 16-bit samples, roughly twice kFound.
constexpr std::int16_t kClick = 20000;
// Far above anything but the click in a silent stream, and far below it.
constexpr float kFound = 0.3f;
// The recorder is late by a cycle or two at most; clicks are 200 ms apart.
constexpr Clock::duration kSearch = 40ms;

// Plays a click about every 200 ms into a silent stream, and asks the server where
// it plays, one question after another: the first answer past a click's frame
// tells, to the time between two answers, when the server took it to mix.
class ClickPlayer {
public:
    // Only begins the connection; nothing proceeds until play() runs the loop. A refusal sets
    // failed_, so play() throws instead of waiting out its deadline.
    ClickPlayer(const std::string& address, const std::string& sink)
        : loop_(pa_mainloop_new()), sink_(sink)
    {
        context_ = pa_context_new(pa_mainloop_get_api(loop_), "ostrel-bench-clicks");
        pa_context_set_state_callback(context_, onContextState, this);
        if (pa_context_connect(context_, address.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            failed_ = true;
    }
    ~ClickPlayer()
    {
        // The stream exists only if the context became ready. It goes before the context, and the
        // context before the loop it runs on.
        if (stream_) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        pa_mainloop_free(loop_);
    }
    ClickPlayer(const ClickPlayer&) = delete;
    ClickPlayer& operator=(const ClickPlayer&) = delete;

    // When the server took each click; throws if it could not play them.
    std::vector<Clock::time_point> play()
    {
        // The last of the 25 clicks is due after about 1 + 24 * 0.2 = 5.8 s of sound, so 30 s is
        // reached only when something is stuck.
        const auto deadline = Clock::now() + 30s;
        // Blocks until there is an event and runs the callbacks on this thread, so the fields they
        // share need no lock.
        while (!failed_ && taken_.size() < kClicks && Clock::now() < deadline)
            pa_mainloop_iterate(loop_, 1, nullptr);
        if (taken_.size() < kClicks)
            throw xdriver::DriverError("the recorder's clicks did not play");
        return taken_;
    }

private:
    static void onContextState(pa_context* context, void* self)
    {
        auto* player = static_cast<ClickPlayer*>(self);
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED)
            player->failed_ = true;
        if (state == PA_CONTEXT_READY)
            player->openStream();
    }

    void openStream()
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
        stream_ = pa_stream_new(context_, "clicks", &spec, nullptr);
        // Both callbacks are set before connecting, so that no request or state change is missed.
        pa_stream_set_write_callback(stream_, onWrite, this);
        pa_stream_set_state_callback(stream_, onStreamState, this);
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = static_cast<std::uint32_t>(kRate / 20 * sizeof(std::int16_t)); // 50 ms
        // With no prebuffering, playback starts at once and an underrun does not stop it to
        // refill.
        attr.prebuf = 0;
        attr.minreq = static_cast<std::uint32_t>(kRate / 400 * sizeof(std::int16_t)); // 2.5 ms
        attr.fragsize = static_cast<std::uint32_t>(-1);
        if (pa_stream_connect_playback(stream_, sink_.c_str(), &attr, PA_STREAM_EARLY_REQUESTS, nullptr, nullptr) < 0)
            failed_ = true;
    }

    static void onStreamState(pa_stream* stream, void* self)
    {
        auto* player = static_cast<ClickPlayer*>(self);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
            player->failed_ = true;
        if (state == PA_STREAM_READY)
            player->ask();
    }

    static void onWrite(pa_stream* stream, std::size_t bytes, void* self)
    {
        auto* player = static_cast<ClickPlayer*>(self);
        std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t), 0);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Counted from the start of the stream, so the clicks keep their spacing however the
            // server divides its requests. onTiming computes the same frames for `next`; change
            // both together.
            const std::int64_t frame = player->written_ + static_cast<std::int64_t>(i);
            // The first click after a second of silence, while the stream settles.
            if (frame >= kRate && (frame - kRate) % kClickEvery == 0)
                samples[i] = kClick;
        }
        // With no free callback the library copies the samples, so the local vector may go.
        pa_stream_write(stream, samples.data(), samples.size() * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
        player->written_ += static_cast<std::int64_t>(samples.size());
    }

    void ask()
    {
        // One field is enough because only one question is open at a time.
        asked_ = Clock::now();
        if (pa_operation* operation = pa_stream_update_timing_info(stream_, onTiming, this))
            pa_operation_unref(operation);
        else
            failed_ = true;
    }

    static void onTiming(pa_stream* stream, int success, void* self)
    {
        auto* player = static_cast<ClickPlayer*>(self);
        const pa_timing_info* timing = success ? pa_stream_get_timing_info(stream) : nullptr;
        if (!timing || timing->read_index_corrupt) {
            player->failed_ = true;
            return;
        }
        const Clock::time_point now = Clock::now();
        // The answer is dated half-way through the round trip: asked at 0 and received at 0.4 ms,
        // it counts as 0.2 ms.
        const Clock::time_point answered = player->asked_ + (now - player->asked_) / 2;
        // The index is in bytes, and a mono 16-bit frame has two.
        const std::int64_t taken = timing->read_index / static_cast<std::int64_t>(sizeof(std::int16_t));
        // The frame of the first click not yet taken: kRate with none taken, kRate + kClickEvery
        // after one.
        const std::int64_t next = kRate + static_cast<std::int64_t>(player->taken_.size()) * kClickEvery;
        // The read index is the next frame to be read, so the click itself is gone only once the
        // index is past it. That happened between the last answer and this one, and the middle is
        // off by at most half that gap: answers at 10.0 and 10.6 ms give 10.3.
        if (taken > next)
            player->taken_.push_back(player->lastAnswer_ + (answered - player->lastAnswer_) / 2);
        player->lastAnswer_ = answered;
        player->ask();
    }

    pa_mainloop* loop_;
    std::string sink_;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool failed_ = false;
    std::int64_t written_ = 0;
    Clock::time_point asked_;
    Clock::time_point lastAnswer_;
    std::vector<Clock::time_point> taken_;
};

// Positive when the recorder dates the click after the server took it, and empty when no sample in
// the window is loud enough. kSearch must stay well under the click spacing, or a neighbouring
// click could be found instead.
std::optional<Clock::duration> lateness(const testing::MonitorRecorder& recorder, Clock::time_point taken)
{
    const std::size_t from = recorder.frameAt(taken - kSearch);
    const std::size_t until = recorder.frameAt(taken + kSearch);
    const std::vector<float> samples = recorder.samples(from, until);
    const auto click = std::find_if(samples.begin(), samples.end(), [](float x) { return x > kFound; });
    if (click == samples.end())
        return std::nullopt;
    // The position found is relative to `from`, so that is added back before asking for its time.
    return recorder.timeOf(from + static_cast<std::size_t>(click - samples.begin())) - taken;
}

} // namespace

Clock::duration measureRecorderLatency(const std::string& address, const std::string& sink,
                                       const testing::MonitorRecorder& recorder)
{
    const std::vector<Clock::time_point> taken = ClickPlayer(address, sink).play();
    // Lets the recording reach the end of the last click's search window. A timeout is not an
    // error here; the count below decides.
    xdriver::waitUntil([&] { return recorder.recorded() > recorder.frameAt(taken.back() + kSearch); }, 5s);
    std::vector<double> lateMs;
    for (const Clock::time_point click : taken)
        if (const auto found = lateness(recorder, click))
            lateMs.push_back(std::chrono::duration<double, std::milli>(*found).count());
    // Of 25 clicks at least 13 must be heard, as 12 * 2 = 24 is too few; the list is therefore
    // never empty at the median.
    if (lateMs.size() * 2 < taken.size())
        throw xdriver::DriverError("the recorder heard too few of its clicks to measure its own latency");
    // The median keeps a few badly timed clicks from shifting the result.
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(summarise(lateMs).median));
}

} // namespace ostrel::bench
