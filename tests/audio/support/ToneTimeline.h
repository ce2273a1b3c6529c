#pragma once

#include "audio/Mixer.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

namespace ostrel::testing {

// Finds, in a recording of the game's sound, the very frame at which each of
// a known series of cues took effect. It plays the game's own mixer beside
// the recording: until a cue, the recording is exactly the mixer's output
// (both go through the same 16-bit samples), so the first frame where they
// part is where the next cue began, and trying the cue at each frame just
// before that one finds the frame where the mixer with the cue matches best.
// This sees a cut of a sounding tone as sharply as a tone after silence.
class ToneTimeline {
public:
    using Event = std::function<void(audio::Mixer&)>;

    // `samples` from frame `start` on, which must be silence.
    ToneTimeline(std::span<const float> samples, std::size_t start);

    // The frame at which `event` took effect, looked for from `from` until
    // `until`; nothing if the recording parts from the mixer before `from`
    // (another sound came) or not at all. The timeline then goes on from there.
    std::optional<std::size_t> locate(const Event& event, std::size_t from, std::size_t until);

    // The first frame before `until` where the recording is not what the
    // mixer, with the events located so far, renders; nothing if none is.
    std::optional<std::size_t> firstDifference(std::size_t until) const { return parting(mixer_, at_, until); }
    // The last frame before `until` louder than `level`, plus one: where a fade ended.
    std::size_t quietFrom(std::size_t from, std::size_t until, float level) const;

private:
    std::optional<std::size_t> parting(audio::Mixer mixer, std::size_t at, std::size_t until) const;
    double mismatch(audio::Mixer mixer, std::size_t at, std::size_t until) const;

    std::span<const float> samples_;
    audio::Mixer mixer_;
    std::size_t at_; // the frame mixer_ renders next
};

} // namespace ostrel::testing
