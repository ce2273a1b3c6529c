#pragma once

#include <span>
#include <vector>

namespace ostrel::testing {

// Level of one frequency in a stretch of samples (a single DFT bin at any
// frequency, Hann-windowed), comparable between frequencies of one stretch.
double levelAt(std::span<const float> samples, double frequency, int sampleRate);

// The frequency between `low` and `high` Hz with the highest level, to 2 Hz
// and then refined to a tenth of a hertz around it.
double strongestFrequency(std::span<const float> samples, double low, double high, int sampleRate);

// Largest absolute sample and largest step between neighbouring samples.
double peak(std::span<const float> samples);
double largestStep(std::span<const float> samples);

} // namespace ostrel::testing
