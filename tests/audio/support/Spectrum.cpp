/*
 * Measures tones by fading a stretch of samples at both ends with a Hann window and then probing
 * it one frequency at a time. The search for the strongest tone windows the stretch once and
 * probes it in two passes, coarse and then fine. Peak and largest step work on the raw samples
 * instead.
 */
#include "support/Spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ostrel::testing {

namespace {

std::vector<double> hannWindowed(std::span<const float> samples)
{
    const double n = static_cast<double>(samples.size());
    std::vector<double> windowed(samples.size());
    // The factor rises from 0 at the first sample to 1 in the middle, so a tone cut off at the
    // edges spreads less into other frequencies.
    for (std::size_t i = 0; i < samples.size(); ++i)
        windowed[i] = (0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / n)) * samples[i];
    return windowed;
}

// Goertzel's recurrence: one DFT bin without a table of sines.
double binLevel(const std::vector<double>& windowed, double frequency, int sampleRate)
{
    const double omega = 2.0 * std::numbers::pi * frequency / sampleRate;
    const double coefficient = 2.0 * std::cos(omega);
    double s1 = 0.0;
    double s2 = 0.0;
    for (const double sample : windowed) {
        const double s0 = sample + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The squared magnitude comes from the last two states alone; rounding can take it just below
    // zero, hence the max before the root.
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return std::sqrt(std::max(power, 0.0)) / static_cast<double>(windowed.size());
}

} // namespace

double levelAt(std::span<const float> samples, double frequency, int sampleRate)
{
    return binLevel(hannWindowed(samples), frequency, sampleRate);
}

double strongestFrequency(std::span<const float> samples, double low, double high, int sampleRate)
{
    // Windowed once for the hundreds of bins tried.
    const std::vector<double> windowed = hannWindowed(samples);
    auto best = [&](double from, double to, double step) {
        double bestFrequency = from;
        // Below any real level, so that in pure silence the first frequency tried is the answer.
        double bestLevel = -1.0;
        for (double f = from; f <= to; f += step) {
            const double level = binLevel(windowed, f, sampleRate);
            if (level > bestLevel) {
                bestLevel = level;
                bestFrequency = f;
            }
        }
        return bestFrequency;
    };
    // A Hann window's main lobe over a tenth of a second or more is far wider than 2 Hz.
    const double coarse = best(low, high, 2.0);
    // One coarse step to either side: a coarse best of 440 is refined from 438 to 442.
    return best(coarse - 2.0, coarse + 2.0, 0.1);
}

double peak(std::span<const float> samples)
{
    double result = 0.0;
    for (float sample : samples)
        result = std::max(result, static_cast<double>(std::abs(sample)));
    return result;
}

double largestStep(std::span<const float> samples)
{
    double result = 0.0;
    // Starts at 1 because each sample is compared with the one before it; fewer than two samples
    // give 0.
    for (std::size_t i = 1; i < samples.size(); ++i)
        result = std::max(result, static_cast<double>(std::abs(samples[i] - samples[i - 1])));
    return result;
}

} // namespace ostrel::testing
