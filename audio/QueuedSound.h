#pragma once

#include "audio/Mixer.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace ostrel::audio {

// The mixer's sound as written ahead to a server, frame by frame from the
// stream's start, kept so that what is queued but not yet played can be
// written again: a cue then takes effect at the frame the server is about
// to play instead of behind everything queued, and what is rewritten
// continues the sound before it sample for sample.
class QueuedSound {
public:
    explicit QueuedSound(int sampleRate) : sampleRate_(sampleRate), mixer_(sampleRate) {}

    // Frames rendered so far; the next one rendered is this one.
    std::int64_t end() const { return end_; }
    Mixer& mixer() { return mixer_; }

    // Renders on to frame `until`: the samples from the old end.
    const std::vector<std::int16_t>& renderTo(std::int64_t until);
    // Takes the mixer to frame `frame`, as it was there, so that what
    // follows can be rendered again (or, past the end, skips on to it).
    // Returns the frame it got to: never before the oldest one it keeps.
    std::int64_t seek(std::int64_t frame);
    // Whether nothing audible was rendered over the last `frames`.
    bool silentFor(std::int64_t frames) const;
    // The server has played up to `frame`: nothing before it is written again.
    void playedTo(std::int64_t frame);
    // A new stream: frame 0 again, in silence.
    void reset();

private:
    // The mixer as it was before rendering `frame`.
    struct Snapshot {
        std::int64_t frame;
        Mixer mixer;
    };
    void skip(std::int64_t frames);

    int sampleRate_;
    Mixer mixer_;
    std::int64_t end_ = 0;
    std::int64_t audibleUntil_ = 0;
    std::deque<Snapshot> snapshots_;
    std::vector<std::int16_t> rendered_;
};

} // namespace ostrel::audio
