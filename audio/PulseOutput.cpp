#include "audio/PulseOutput.h"

#include "audio/ThreadPriority.h"

#include <sys/time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace ostrel::audio {

namespace {

constexpr pa_sample_spec kSampleFormat{PA_SAMPLE_S16LE, PulseOutput::kSampleRate, 1};
constexpr std::int64_t kFrameBytes = sizeof(std::int16_t);
constexpr std::int64_t framesOf(double seconds)
{
    return static_cast<std::int64_t>(seconds * PulseOutput::kSampleRate);
}
// What the server holds queued: more than a game's thread waits for a CPU
// on a busy machine, or a whole game stopped for a moment, so that the
// sound never runs dry. Cues do not wait behind it (see rewriteFrom).
constexpr std::int64_t kQueued = framesOf(0.050);
// How often the server asks for more, and so the sink's own latency.
constexpr std::int64_t kRequest = framesOf(0.0025);
// The least time a rewrite is given to reach the server before the frame
// it begins at is mixed. The rewrite takes the way the server's answer came,
// so a server slow to answer (a busy machine) is given twice that answer's
// time more (with 1 ms, loaded runs lost attacks three times as often).
// Sooner, and a sink that cannot take back what it mixed (the null sinks of
// the bench) would play the old sound into the new one's attack, or lose
// the attack.
constexpr std::chrono::microseconds kLeastTravel{2000};

std::int64_t framesOf(std::chrono::steady_clock::duration duration)
{
    return framesOf(std::chrono::duration<double>(duration).count());
}

std::chrono::steady_clock::duration durationOf(std::int64_t frames)
{
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(static_cast<double>(frames) / PulseOutput::kSampleRate));
}

// Once this long has been written silent, everything audible has played,
// and the stream is corked: an idle game costs no wake-ups, and a sound
// after silence starts exactly where the corked stream stands.
constexpr std::int64_t kQuietBeforeCork = 2 * kQueued;

} // namespace

PulseOutput::PulseOutput(std::string library) : library_(std::move(library)) {}

PulseOutput::~PulseOutput()
{
    if (!loop_)
        return;
    // With the loop's thread gone, no callback can come while the
    // connection is torn down here.
    pulse_->threaded_mainloop_stop(loop_);
    disconnect();
    pulse_->threaded_mainloop_free(loop_);
}

void PulseOutput::prepare()
{
    post(Prepare{});
}

void PulseOutput::play(const Cue& cue)
{
    post(cue);
}

void PulseOutput::release()
{
    post(Release{});
}

void PulseOutput::silence()
{
    post(Silence{});
}

void PulseOutput::post(Command command)
{
    // Nothing to end or stop before the first cue: a game that never
    // sounds never loads the library nor starts a thread.
    const bool wantsServer = std::holds_alternative<Prepare>(command) || std::holds_alternative<Cue>(command);
    if (!loop_ && !(wantsServer && startLoop()))
        return;
    // The loop's thread holds the lock only while it runs a callback, never
    // while it waits on the server.
    pulse_->threaded_mainloop_lock(loop_);
    commands_.push_back(std::move(command));
    pa_mainloop_api* api = pulse_->threaded_mainloop_get_api(loop_);
    api->defer_enable(posted_, 1);
    pulse_->threaded_mainloop_unlock(loop_);
}

bool PulseOutput::startLoop()
{
    if (!pulse_ && !libraryMissing_) {
        pulse_ = PulseLibrary::load(library_);
        libraryMissing_ = !pulse_;
    }
    if (!pulse_) {
        state_ = State::Failed;
        return false;
    }
    loop_ = pulse_->threaded_mainloop_new();
    if (!loop_)
        return false;
    pa_mainloop_api* api = pulse_->threaded_mainloop_get_api(loop_);
    posted_ = api->defer_new(api, onPosted, this);
    api->defer_enable(posted_, 0);
    if (pulse_->threaded_mainloop_start(loop_) < 0) {
        pulse_->threaded_mainloop_free(loop_);
        loop_ = nullptr;
        return false;
    }
    return true;
}

void PulseOutput::onPosted(pa_mainloop_api* api, pa_defer_event* event, void* self)
{
    api->defer_enable(event, 0);
    auto* output = static_cast<PulseOutput*>(self);
    // Once, on the loop's own thread, before it first talks to the server.
    if (!output->raised_) {
        output->raised_ = true;
        raiseThisThread();
    }
    std::vector<Command> commands;
    commands.swap(output->commands_);
    for (const Command& command : commands)
        output->apply(command);
}

void PulseOutput::apply(const Command& command)
{
    // A failure waiting for its teardown is no time to reach for the server again.
    const bool reachable = (state_ == State::Idle || state_ == State::Failed) && !pendingFailure_;
    if (std::holds_alternative<Prepare>(command)) {
        if (reachable)
            connect();
    } else if (state_ == State::Ready) {
        // Takes effect where the server is about to play.
        placing_.push_back(command);
        askWhereThePlayIs();
    } else if (std::holds_alternative<Cue>(command) && reachable) {
        connect();
    }
}

void PulseOutput::askWhereThePlayIs()
{
    if (askedAt_)
        return;
    if (pa_operation* operation = pulse_->stream_update_timing_info(stream_, onTiming, this)) {
        drop(operation);
        askedAt_ = Clock::now();
    } else {
        rewriteFrom(queued_.end());
    }
}

void PulseOutput::onTiming(pa_stream* stream, int success, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (stream != output->stream_)
        return;
    const auto now = Clock::now();
    const auto answer = now - *output->askedAt_;
    output->askedAt_.reset();
    const pa_timing_info* timing = success ? output->pulse_->stream_get_timing_info(stream) : nullptr;
    if (!timing || timing->read_index_corrupt) {
        output->rewriteFrom(output->queued_.end());
        return;
    }
    const std::int64_t mixed = timing->read_index / kFrameBytes;
    output->queued_.playedTo(mixed);
    // A corked stream plays nothing until it is uncorked, after the rewrite.
    if (output->corked_) {
        output->rewriteFrom(mixed);
        return;
    }
    output->rewriteFrom(mixed + output->rewriteAhead(now, answer));
}

std::int64_t PulseOutput::rewriteAhead(Clock::time_point now, Clock::duration answer) const
{
    const std::int64_t travel = framesOf(kLeastTravel + 2 * answer);
    // The server asks for more once a cycle as it mixes. One that fell
    // behind (a busy machine) asks for nothing until it runs again, and then
    // mixes all it owes at once: the time since its last request, past a
    // cycle, is how far behind it is; never more than half the queue, so
    // that a server that stopped asking altogether holds a cue back no
    // longer than that.
    const std::int64_t sinceRequest = framesOf(now - lastRequest_);
    const std::int64_t behind = std::clamp(sinceRequest - cycle(), std::int64_t{0}, kQueued / 2);
    // The sink mixes at most a request ahead of what it plays: its latency
    // is the least any of its streams asks for, this one's or less.
    if (block_ <= kRequest)
        return kRequest + travel + behind;
    // A server that raises the request to a block of its own takes the
    // stream a whole block per cycle, asks for more right after, and reports
    // as mixed everything up to where that block ended: a rewrite from
    // there is in time if it arrives before the next cycle, and otherwise
    // must wait for the block after it.
    return (sinceRequest + travel < block_ ? 0 : block_) + behind;
}

std::int64_t PulseOutput::cycle() const
{
    return std::max(block_, kRequest);
}

void PulseOutput::rewriteFrom(std::int64_t frame)
{
    // Ending a sound is nothing to start a corked, and so quiet, stream for.
    const bool starts = std::any_of(placing_.begin(), placing_.end(),
                                    [](const Command& command) { return std::holds_alternative<Cue>(command); });
    if (corked_ && !starts) {
        placing_.clear();
        return;
    }
    const std::int64_t written = queued_.end();
    const std::int64_t from = queued_.seek(frame);
    Mixer& mixer = queued_.mixer();
    for (const Command& command : placing_) {
        if (const Cue* cue = std::get_if<Cue>(&command))
            mixer.play(*cue);
        else if (std::holds_alternative<Release>(command))
            mixer.release();
        else if (std::holds_alternative<Silence>(command))
            mixer.silence();
    }
    placing_.clear();
    const std::int64_t end = std::max(written, from + kQueued);
    write(queued_.renderTo(end), from - written);
    if (corked_) {
        drop(pulse_->stream_cork(stream_, 0, nullptr, nullptr));
        corked_ = false;
        // Where the server is in its cycle is not known until it asks:
        // until then, as if it had asked a cycle ago, which places no cue
        // in a block it may be about to take.
        lastRequest_ = Clock::now() - durationOf(cycle());
    }
}

void PulseOutput::write(const std::vector<std::int16_t>& samples, std::int64_t seek)
{
    if (samples.empty())
        return;
    pulse_->stream_write(stream_, samples.data(), samples.size() * kFrameBytes, nullptr, seek * kFrameBytes,
                         PA_SEEK_RELATIVE);
}

void PulseOutput::connect()
{
    disconnect();
    pa_mainloop_api* api = pulse_->threaded_mainloop_get_api(loop_);
    context_ = pulse_->context_new(api, "Ostrel 2");
    if (!context_) {
        fail("cannot create a client context");
        return;
    }
    pulse_->context_set_state_callback(context_, onContextState, this);
    state_ = State::Connecting;
    // Never start a server of the user's own: without one the game is silent.
    if (pulse_->context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        // The state callback may have dealt with the failure already.
        if (context_)
            contextFailed();
        return;
    }
    // The loop's timers count in wall-clock time.
    timeval deadline{};
    ::gettimeofday(&deadline, nullptr);
    deadline.tv_sec += kConnectTimeout.count();
    timeout_ = api->time_new(api, &deadline, onConnectTimeout, this);
}

void PulseOutput::openStream()
{
    stream_ = pulse_->stream_new(context_, "Ostrel 2", &kSampleFormat, nullptr);
    if (!stream_) {
        failLater(pulse_->strerror(pulse_->context_errno(context_)), false);
        return;
    }
    pulse_->stream_set_state_callback(stream_, onStreamState, this);
    pulse_->stream_set_write_callback(stream_, onWrite, this);
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(kQueued * kFrameBytes);
    // Never wait to fill up again after running dry: play on at once.
    attr.prebuf = 0;
    attr.minreq = static_cast<std::uint32_t>(kRequest * kFrameBytes);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    corked_ = true;
    askedAt_.reset();
    queued_.reset();
    // Early requests: the server asks for each few milliseconds as they
    // play, and keeps its sink's latency to that, rather than splitting the
    // queue between the two as it likes.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_EARLY_REQUESTS | PA_STREAM_START_CORKED);
    if (pulse_->stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0)
        failLater(pulse_->strerror(pulse_->context_errno(context_)), false);
}

void PulseOutput::cancelConnectTimeout()
{
    if (!timeout_)
        return;
    pa_mainloop_api* api = pulse_->threaded_mainloop_get_api(loop_);
    api->time_free(timeout_);
    timeout_ = nullptr;
}

void PulseOutput::disconnect()
{
    cancelConnectTimeout();
    if (stream_) {
        pulse_->stream_set_state_callback(stream_, nullptr, nullptr);
        pulse_->stream_set_write_callback(stream_, nullptr, nullptr);
        pulse_->stream_disconnect(stream_);
        pulse_->stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pulse_->context_set_state_callback(context_, nullptr, nullptr);
        pulse_->context_disconnect(context_);
        pulse_->context_unref(context_);
        context_ = nullptr;
    }
    placing_.clear();
}

void PulseOutput::fail(const std::string& problem)
{
    if (!reported_) {
        reported_ = true;
        std::fprintf(stderr, "ostrel2: без звука / no sound: %s\n", problem.c_str());
    }
    failQuietly();
}

void PulseOutput::contextFailed()
{
    const int error = pulse_->context_errno(context_);
    // Many machines run no sound server at all: that is no news to their
    // users, and the game is silent there without a word.
    failLater(pulse_->strerror(error), error == PA_ERR_CONNECTIONREFUSED && !everReady_);
}

void PulseOutput::failLater(const std::string& problem, bool quiet)
{
    // The context and stream must not be freed inside their own callbacks,
    // where failures are noticed: the teardown waits for the loop's next turn.
    if (pendingFailure_)
        return;
    pendingFailure_ = PendingFailure{problem, quiet};
    pa_mainloop_api* api = pulse_->threaded_mainloop_get_api(loop_);
    api->defer_new(api, onPendingFailure, this);
}

void PulseOutput::onPendingFailure(pa_mainloop_api* api, pa_defer_event* event, void* self)
{
    api->defer_free(event);
    auto* output = static_cast<PulseOutput*>(self);
    const PendingFailure failure = *output->pendingFailure_;
    output->pendingFailure_.reset();
    if (failure.quiet)
        output->failQuietly();
    else
        output->fail(failure.problem);
}

void PulseOutput::failQuietly()
{
    disconnect();
    state_ = State::Failed;
}

void PulseOutput::onWrite(pa_stream*, std::size_t bytes, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    output->lastRequest_ = Clock::now();
    if (output->corked_)
        return;
    QueuedSound& queued = output->queued_;
    // Once the last sound has played out, cork: an idle stream costs no wake-ups.
    if (queued.silentFor(kQuietBeforeCork) && output->placing_.empty()) {
        output->drop(output->pulse_->stream_cork(output->stream_, 1, nullptr, nullptr));
        output->corked_ = true;
        return;
    }
    const std::int64_t end = queued.end() + static_cast<std::int64_t>(bytes) / kFrameBytes;
    output->write(queued.renderTo(end), 0);
}

void PulseOutput::drop(pa_operation* operation) const
{
    if (operation)
        pulse_->operation_unref(operation);
}

void PulseOutput::onContextState(pa_context* context, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    switch (output->pulse_->context_get_state(context)) {
    case PA_CONTEXT_READY:
        output->openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        output->contextFailed();
        break;
    default:
        break;
    }
}

void PulseOutput::onStreamState(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    const PulseLibrary& pulse = *output->pulse_;
    switch (pulse.stream_get_state(stream)) {
    case PA_STREAM_READY:
        output->cancelConnectTimeout();
        output->everReady_ = true;
        if (const pa_buffer_attr* granted = pulse.stream_get_buffer_attr(stream))
            output->block_ = granted->minreq / kFrameBytes;
        output->state_ = State::Ready;
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        output->failLater(pulse.strerror(pulse.context_errno(pulse.stream_get_context(stream))), false);
        break;
    default:
        break;
    }
}

void PulseOutput::onConnectTimeout(pa_mainloop_api*, pa_time_event*, const timeval*, void* self)
{
    static_cast<PulseOutput*>(self)->failLater("the sound server did not answer", false);
}

} // namespace ostrel::audio
