#pragma once

#include "audio/Cue.h"
#include "audio/Voice.h"

#include <array>
#include <cstdint>

namespace ostrel::audio {

// The game's one line of sound: a new cue cuts the one before it, which
// fades over a few milliseconds beside it so the cut does not click.
// Single-threaded; the output decides which thread drives it.
class Mixer {
public:
    static constexpr double kCutSeconds = 0.004;

    explicit Mixer(int sampleRate);

    void play(const Cue& cue);
    // Ends a held tile tone with its release.
    void release();
    // Ends whatever sounds, at once but without a click.
    void silence();
    bool sounding() const;

    // Overwrites `out` with the next `frames` samples.
    void render(float* out, int frames);
    void render(std::int16_t* out, int frames);

private:
    std::array<Voice, 2> voices_;
    std::size_t current_ = 0;
};

} // namespace ostrel::audio
