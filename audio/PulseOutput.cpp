#include "audio/PulseOutput.h"

#include <sys/time.h>

#include <cstdint>
#include <cstdio>
#include <utility>

namespace ostrel::audio {

namespace {

constexpr pa_sample_spec kSpec{PA_SAMPLE_S16LE, PulseOutput::kSampleRate, 1};
constexpr std::size_t kFrameBytes = sizeof(std::int16_t);
// What the server holds ahead of what it plays: short, so that a cut or a
// mute is heard at once, yet long enough to ride out this thread waiting
// for a CPU on a busy machine (10 ms ran dry there now and then). A tone
// after silence never waits behind it: see startSound().
constexpr std::size_t kAheadBytes = PulseOutput::kSampleRate / 40 * kFrameBytes; // 25 ms

void reportToStandardError(const std::string& problem)
{
    std::fprintf(stderr, "ostrel2: без звука / no sound: %s\n", problem.c_str());
}


} // namespace

PulseOutput::PulseOutput() : PulseOutput(Hooks{}) {}

PulseOutput::PulseOutput(Hooks hooks) : hooks_(std::move(hooks))
{
    if (!hooks_.report)
        hooks_.report = reportToStandardError;
}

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
    if (!loop_) {
        // Nothing to end or stop before the first cue: a game that never
        // sounds never loads the library nor starts a thread.
        if (!std::holds_alternative<Prepare>(command) && !std::holds_alternative<Cue>(command))
            return;
        if (!pulse_ && !libraryMissing_) {
            pulse_ = PulseLibrary::load(hooks_.library);
            libraryMissing_ = !pulse_;
        }
        if (!pulse_) {
            setState(State::Failed);
            return;
        }
        loop_ = pulse_->threaded_mainloop_new();
        if (!loop_)
            return;
        pa_mainloop_api* api = pulse_->threaded_mainloop_get_api(loop_);
        posted_ = api->defer_new(api, onPosted, this);
        api->defer_enable(posted_, 0);
        if (pulse_->threaded_mainloop_start(loop_) < 0) {
            pulse_->threaded_mainloop_free(loop_);
            loop_ = nullptr;
            return;
        }
    }
    // The loop's thread holds the lock only while it runs a callback, never
    // while it waits on the server.
    pulse_->threaded_mainloop_lock(loop_);
    commands_.push_back(std::move(command));
    pa_mainloop_api* api = pulse_->threaded_mainloop_get_api(loop_);
    api->defer_enable(posted_, 1);
    pulse_->threaded_mainloop_unlock(loop_);
}

void PulseOutput::onPosted(pa_mainloop_api* api, pa_defer_event* event, void* self)
{
    api->defer_enable(event, 0);
    auto* output = static_cast<PulseOutput*>(self);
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
    } else if (const Cue* cue = std::get_if<Cue>(&command)) {
        if (state_ == State::Ready) {
            mixer_.play(*cue);
            startSound();
        } else if (reachable) {
            connect();
        }
    } else if (std::holds_alternative<Release>(command)) {
        mixer_.release();
    } else {
        mixer_.silence();
    }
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
    setState(State::Connecting);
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
    stream_ = pulse_->stream_new(context_, "Ostrel 2", &kSpec, nullptr);
    if (!stream_) {
        failLater(pulse_->strerror(pulse_->context_errno(context_)), false);
        return;
    }
    pulse_->stream_set_state_callback(stream_, onStreamState, this);
    pulse_->stream_set_write_callback(stream_, onWrite, this);
    pa_buffer_attr attr;
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(kAheadBytes);
    attr.prebuf = static_cast<std::uint32_t>(-1);
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    corked_ = true;
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    if (pulse_->stream_connect_playback(stream_, nullptr, &attr, flags, nullptr, nullptr) < 0)
        failLater(pulse_->strerror(pulse_->context_errno(context_)), false);
}

void PulseOutput::disconnect()
{
    if (timeout_) {
        pa_mainloop_api* api = pulse_->threaded_mainloop_get_api(loop_);
        api->time_free(timeout_);
        timeout_ = nullptr;
    }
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
    mixer_.silence();
}

void PulseOutput::fail(const std::string& problem)
{
    if (!reported_) {
        reported_ = true;
        hooks_.report(problem);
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
    setState(State::Failed);
}

void PulseOutput::setState(State state)
{
    state_ = state;
    if (hooks_.stateChanged)
        hooks_.stateChanged(state);
}

void PulseOutput::drop(pa_operation* operation) const
{
    if (operation)
        pulse_->operation_unref(operation);
}

void PulseOutput::startSound()
{
    // After a silence as long as the buffer, the server holds nothing but
    // silence (or the stream is corked): drop it, so the cue plays at once
    // instead of after it. Otherwise the cue follows what is still sounding.
    const bool fresh = corked_ || silentBytes_ >= kAheadBytes;
    silentBytes_ = 0;
    if (!fresh)
        return;
    drop(pulse_->stream_flush(stream_, nullptr, nullptr));
    fill(kAheadBytes);
    if (corked_) {
        drop(pulse_->stream_cork(stream_, 0, nullptr, nullptr));
        corked_ = false;
    }
}

void PulseOutput::fill(std::size_t bytes)
{
    void* data = nullptr;
    if (pulse_->stream_begin_write(stream_, &data, &bytes) < 0 || !data)
        return;
    bytes -= bytes % kFrameBytes;
    const bool wasSounding = mixer_.sounding();
    mixer_.render(static_cast<std::int16_t*>(data), static_cast<int>(bytes / kFrameBytes));
    if (!wasSounding)
        silentBytes_ += bytes;
    pulse_->stream_write(stream_, data, bytes, nullptr, 0, PA_SEEK_RELATIVE);
}

void PulseOutput::onWrite(pa_stream*, std::size_t bytes, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (output->corked_)
        return;
    // Once the last sound has played out, cork: an idle stream costs no wake-ups.
    if (!output->mixer_.sounding() && output->silentBytes_ >= kAheadBytes) {
        output->drop(output->pulse_->stream_cork(output->stream_, 1, nullptr, nullptr));
        output->corked_ = true;
        return;
    }
    output->fill(bytes);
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
    switch (output->pulse_->stream_get_state(stream)) {
    case PA_STREAM_READY:
        if (output->timeout_) {
            pa_mainloop_api* api = output->pulse_->threaded_mainloop_get_api(output->loop_);
            api->time_free(output->timeout_);
            output->timeout_ = nullptr;
        }
        output->everReady_ = true;
        output->setState(State::Ready);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        output->failLater(output->pulse_->strerror(output->pulse_->context_errno(output->pulse_->stream_get_context(stream))), false);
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
