/*
 * Scans the samples once, stretching the latest sound while audible samples follow closely enough
 * and starting a new one otherwise.
 */
#include "support/Sounds.h"

#include <cmath>

namespace ostrel::testing {

std::vector<Sound> soundsIn(std::span<const float> samples, double audible, std::size_t gap)
{
    std::vector<Sound> sounds;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) <= audible)
            continue;
        // With a gap of 3 and an end of 5, sample 7 extends the sound and sample 8 starts another.
        if (!sounds.empty() && i - sounds.back().end < gap)
            sounds.back().end = i + 1;
        else
            sounds.push_back({i, i + 1});
    }
    if (!sounds.empty() && samples.size() - sounds.back().end < gap)
        sounds.back().ended = false;
    return sounds;
}

} // namespace ostrel::testing
