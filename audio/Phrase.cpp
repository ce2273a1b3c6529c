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
        // Below every tile and out of tune with them: a low G sharp under
        // two louder overtones, its third and a little sharp of its fourth,
        // which beat and read as a buzz rather than a note. The overtones
        // lie in the range small speakers still play; the fundamental alone
        // would barely be heard on them.
        Note low{103.83, 0.55, {{{1.0, 0.30, 0.8, 0.5}, {3.0, 0.40, 0.5, 0.5}, {4.06, 0.30, 0.4, 0.4}}}};
        return {{low}, 0.006, 0.080};
    }
    case Cue::Kind::Fanfare:
        return {{bell(523.25, 0.11), bell(659.26, 0.11), bell(783.99, 0.11), bell(1046.50, 0.60)}};
    }
    return {};
}

} // namespace ostrel::audio
