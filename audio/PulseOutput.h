#pragma once

#include "audio/PulseLibrary.h"
#include "audio/QueuedSound.h"
#include "audio/SoundOutput.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ostrel::audio {

// Plays the mixer through a PulseAudio server (PipeWire serves the same
// protocol). The GUI thread only queues commands, under the lock of
// libpulse's threaded main loop, which is never held while the loop waits on
// the server; the loop's thread connects, writes and notices a server that
// went away, and asks to run at real-time priority. It reaches for the
// server at the first cue, keeps its stream corked while nothing sounds,
// and after a failure tries again at the next cue. Cues that come while no
// stream is ready are dropped: late sound is worse than none.
//
// The server holds 50 ms of sound queued, so that a game held up for a
// moment (a busy machine, a stalled thread) leaves no hole; a cue does not
// wait behind it, but rewrites the queue from the frame the server is about
// to play, which it asks the server for first.
class PulseOutput final : public SoundOutput {
public:
    static constexpr int kSampleRate = 48000;
    // A server that has not answered by then is given up on until the next cue.
    static constexpr std::chrono::seconds kConnectTimeout{3};

    // `library` is the client library loaded at the first cue. Problems
    // worth a word go to standard error, once per output: anything but
    // finding no server at all, before any was found.
    explicit PulseOutput(std::string library = "libpulse.so.0");
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    void prepare() override;
    void play(const Cue& cue) override;
    void release() override;
    void silence() override;

private:
    using Clock = std::chrono::steady_clock;
    enum class State { Idle, Connecting, Ready, Failed };
    struct Prepare {};
    struct Release {};
    struct Silence {};
    using Command = std::variant<Prepare, Cue, Release, Silence>;

    void post(Command command);
    // Loads the library and starts the loop's thread; false when either fails.
    bool startLoop();
    void apply(const Command& command);
    void connect();
    void cancelConnectTimeout();
    void openStream();
    void disconnect();
    void contextFailed();
    void failLater(const std::string& problem, bool quiet);
    void fail(const std::string& problem);
    void failQuietly();
    void askWhereThePlayIs();
    // Frames past the server's last mixed frame that a rewrite begins at,
    // `answer` after asking where it plays.
    std::int64_t rewriteAhead(Clock::time_point now, Clock::duration answer) const;
    // Frames the server plays between two requests.
    std::int64_t cycle() const;
    void rewriteFrom(std::int64_t frame);
    // `seek` frames from where the last write ended, back or on.
    void write(const std::vector<std::int16_t>& samples, std::int64_t seek);
    void drop(pa_operation* operation) const;

    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void onConnectTimeout(pa_mainloop_api*, pa_time_event*, const timeval*, void* self);
    static void onPendingFailure(pa_mainloop_api*, pa_defer_event*, void* self);
    static void onPosted(pa_mainloop_api*, pa_defer_event*, void* self);
    static void onTiming(pa_stream* stream, int success, void* self);

    std::string library_;
    std::optional<PulseLibrary> pulse_;
    bool libraryMissing_ = false;

    pa_threaded_mainloop* loop_ = nullptr; // made by the first cue, on the caller's thread
    pa_defer_event* posted_ = nullptr;     // enabled while commands_ waits for the loop

    // Under the loop's lock.
    std::vector<Command> commands_;
    bool raised_ = false; // the loop's thread has asked for its priority
    // Commands for the mixer that wait for the server to say where it plays.
    std::vector<Command> placing_;
    std::optional<Clock::time_point> askedAt_; // while the server's answer is awaited
    Clock::time_point lastRequest_;             // when the server last asked for more
    std::int64_t block_ = 0; // frames the server asks for at a time; set once the stream is ready
    QueuedSound queued_{kSampleRate};
    State state_ = State::Idle;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_time_event* timeout_ = nullptr;
    bool corked_ = true;
    bool reported_ = false;
    bool everReady_ = false;
    struct PendingFailure {
        std::string problem;
        bool quiet = false;
    };
    std::optional<PendingFailure> pendingFailure_;
};

} // namespace ostrel::audio
