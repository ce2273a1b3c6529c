#include "audio/Phrase.h"

#include <algorithm>

namespace ostrel::audio {

namespace {

// A struck bar: a strong fundamental that settles to a sustained floor, a
// bright octave and a quick high overtone that give the strike its ring.
Note bell(double frequency, double seconds)
{
    return {frequency, seconds,
            {{{1.0, 0.72, 1.2, 0.45}, {2.0, 0.20, 0.25, 0.10}, {3.9, 0.08, 0.06, 0.0}}}};
}

} // namespace

double tileFrequency(int tile)
{
    // G4 A4 C5 D5 E5 G5: any two of them sound well together or in turn.
    static constexpr std::array<double, 6> frequencies{392.00, 440.00, 523.25, 587.33, 659.26, 783.99};
    return frequencies[static_cast<std::size_t>(std::clamp(tile, 1, 6) - 1)];
}

Phrase phraseFor(const Cue& cue)
{
    switch (cue.kind) {
    case Cue::Kind::TileHeld:
        return {{bell(tileFrequency(cue.tile), 0.0)}};
    case Cue::Kind::TilePress:
        return {{bell(tileFrequency(cue.tile), 0.25)}};
    case Cue::Kind::Error: {
        // Far below the tiles, with a second partial a little off its
        // octave, so it beats and reads as a buzz rather than a note.
        Note low{98.0, 0.55, {{{1.0, 0.55, 0.8, 0.5}, {2.06, 0.30, 0.5, 0.4}, {3.0, 0.15, 0.3, 0.3}}}};
        return {{low}, 0.006, 0.080};
    }
    case Cue::Kind::Fanfare:
        return {{bell(523.25, 0.11), bell(659.26, 0.11), bell(783.99, 0.11), bell(1046.50, 0.60)}};
    }
    return {};
}

} // namespace ostrel::audio
