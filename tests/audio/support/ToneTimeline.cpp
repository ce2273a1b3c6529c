/*
 * Keeps a mixer in step with a recording and moves both on to the frame where each event fits
 * best. Locating an event first finds where the two part, then tries the event at every frame of a
 * short stretch up to there, and at last applies it to the kept mixer at the best one. Events must
 * be looked for in the order they sounded, as the mixer only moves forward.
 */
#include "support/ToneTimeline.h"

#include "audio/PulseOutput.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ostrel::testing {

namespace {

// The output's 16-bit samples as a monitor hands them on, in floats.
constexpr float kStep = 1.0f / 32768.0f;
// Far above a 16-bit step, far below any tone's first milliseconds.
constexpr float kParted = 0.002f;
// A cue is looked for this far before the frame where the two parted.
constexpr std::size_t kSearch = audio::PulseOutput::kSampleRate / 100; // 10 ms

// Moves the given mixer on by `frames`; some callers want only that and drop the samples.
std::vector<float> render(audio::Mixer& mixer, std::size_t frames)
{
    std::vector<std::int16_t> pcm(frames);
    mixer.render(pcm.data(), static_cast<int>(frames));
    std::vector<float> out(frames);
    std::transform(pcm.begin(), pcm.end(), out.begin(), [](std::int16_t s) { return s * kStep; });
    return out;
}

} // namespace

ToneTimeline::ToneTimeline(std::span<const float> samples, std::size_t start)
    : samples_(samples), mixer_(audio::PulseOutput::kSampleRate), at_(start)
{
}

std::optional<std::size_t> ToneTimeline::parting(audio::Mixer mixer, std::size_t at, std::size_t until) const
{
    // Rendering in chunks lets the search stop soon after the first difference.
    constexpr std::size_t kChunk = 480;
    for (until = std::min(until, samples_.size()); at < until;) {
        const std::size_t n = std::min(kChunk, until - at);
        const std::vector<float> expected = render(mixer, n);
        for (std::size_t i = 0; i < n; ++i)
            if (std::abs(samples_[at + i] - expected[i]) > kParted)
                return at + i;
        at += n;
    }
    return std::nullopt;
}

double ToneTimeline::mismatch(audio::Mixer mixer, std::size_t at, std::size_t until) const
{
    const std::vector<float> expected = render(mixer, until - at);
    double sum = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        sum += std::pow(samples_[at + i] - expected[i], 2);
    return sum;
}

std::optional<std::size_t> ToneTimeline::locate(const Event& event, std::size_t from, std::size_t until)
{
    const std::optional<std::size_t> parted = parting(mixer_, at_, until);
    // Giving up here leaves mixer_ and at_ as they were, so another search can start from the same
    // frame.
    if (!parted || *parted < from)
        return std::nullopt;
    // Bring the mixer to the first candidate frame, then try the event at each.
    const std::size_t first = std::max(at_, *parted > kSearch ? *parted - kSearch : 0);
    render(mixer_, first - at_);
    at_ = first;
    const std::size_t end = std::min(samples_.size(), *parted + kSearch);
    std::size_t best = first;
    double bestMismatch = INFINITY;
    for (std::size_t candidate = first; candidate <= *parted; ++candidate) {
        // Each trial works on a copy, so the kept mixer stays at `first`.
        audio::Mixer mixer = mixer_;
        render(mixer, candidate - first);
        event(mixer);
        // A later candidate sums fewer frames, but those it skips lie before the parting and so
        // match within kParted.
        const double m = mismatch(mixer, candidate, end);
        if (m < bestMismatch) {
            bestMismatch = m;
            best = candidate;
        }
    }
    render(mixer_, best - first);
    // The event has already run once per candidate, so it must do the same thing on every call.
    event(mixer_);
    at_ = best;
    return best;
}

std::size_t ToneTimeline::quietFrom(std::size_t from, std::size_t until, float level) const
{
    until = std::min(until, samples_.size());
    // With `from` 100 and the last loud sample at 250 the result is 251; with no loud sample it is
    // 100.
    std::size_t quiet = from;
    for (std::size_t i = from; i < until; ++i)
        if (std::abs(samples_[i]) > level)
            quiet = i + 1;
    return quiet;
}

} // namespace ostrel::testing
