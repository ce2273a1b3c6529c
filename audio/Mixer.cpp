/*
 * Plays cues on two voices that take turns, so that one can fade out while the next starts, and
 * sums both into one sample per frame.
 */
#include "audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace ostrel::audio {

Mixer::Mixer(int sampleRate) : voices_{Voice(sampleRate), Voice(sampleRate)} {}

void Mixer::play(const Cue& cue)
{
    // The fade must come before the index flips, or it would hit the voice about to start.
    voices_[current_].fadeOut(kCutSeconds);
    current_ = 1 - current_;
    voices_[current_].start(phraseFor(cue));
}

void Mixer::release()
{
    voices_[current_].release();
}

void Mixer::silence()
{
    for (Voice& voice : voices_)
        voice.fadeOut(kCutSeconds);
}

bool Mixer::sounding() const
{
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& voice) { return voice.active(); });
}

void Mixer::render(float* out, int frames)
{
    std::fill(out, out + frames, 0.0f);
    for (Voice& voice : voices_)
        voice.mixInto(out, frames);
}

void Mixer::render(std::int16_t* out, int frames)
{
    constexpr int kChunk = 256;
    float buffer[kChunk];
    for (int done = 0; done < frames;) {
        const int n = std::min(kChunk, frames - done);
        render(buffer, n);
        // Two voices together can pass full scale: 1.5 is clamped to 1.0 and becomes 32767, where
        // the bare cast would overflow.
        for (int i = 0; i < n; ++i)
            out[done + i] = static_cast<std::int16_t>(std::lround(std::clamp(buffer[i], -1.0f, 1.0f) * 32767.0f));
        done += n;
    }
}

} // namespace ostrel::audio
