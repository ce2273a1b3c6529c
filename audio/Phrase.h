#pragma once

#include "audio/Cue.h"

#include <array>
#include <vector>

namespace ostrel::audio {

// One overtone of a note: its frequency as a multiple of the note's, its
// share of the note's level, and how it fades from its strike towards a floor.
struct Partial {
    double ratio = 1.0;
    double level = 1.0;
    double decaySeconds = 1.0; // time constant of the fade
    double floor = 0.0;        // share of the level that stays while the note is held
};

struct Note {
    double frequency = 440.0;  // Hz, of the first partial
    double seconds = 0.0;      // 0: held until released
    std::array<Partial, 3> partials{};
};

// The notes of one cue, played one after another. The attack and release
// ramps keep every note's start and end free of clicks.
struct Phrase {
    std::vector<Note> notes;
    double attackSeconds = 0.004;
    double releaseSeconds = 0.030;
};

// Six notes of a major pentatonic scale, tile 1 lowest.
double tileFrequency(int tile);
Phrase phraseFor(const Cue& cue);

// The loudest a single voice can sound, as a share of full scale; two voices
// overlap only while a cut voice fades, so their sum stays below full scale.
inline constexpr double kVoiceGain = 0.45;

} // namespace ostrel::audio
