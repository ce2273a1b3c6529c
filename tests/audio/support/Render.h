/*
 * Turns seconds into whole frames at one fixed rate and draws that much sound from a mixer, moving
 * it on.
 */
#pragma once

#include "audio/Mixer.h"

#include <cmath>
#include <vector>

namespace ostrel::testing {

inline constexpr int kRate = 48000;

inline int framesFor(double seconds)
{
    // Rounded to the nearest frame: 0.15 s gives 7200.
    return static_cast<int>(std::lround(seconds * kRate));
}

// The mixer's next `seconds` of sound.
inline std::vector<float> renderFor(audio::Mixer& mixer, double seconds)
{
    std::vector<float> samples(static_cast<std::size_t>(framesFor(seconds)));
    mixer.render(samples.data(), static_cast<int>(samples.size()));
    return samples;
}

} // namespace ostrel::testing
