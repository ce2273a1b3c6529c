/*
 * Turns a phrase into samples by summing sine partials under an envelope, one frame at a time. A
 * call to start loads the phrase, then mixInto pulls samples through nextSample, which counts
 * frames and steps from note to note until active_ drops. An early ending is only marked by
 * release or fadeOut; nextSample carries it out as samples are drawn.
 */
#include "audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace ostrel::audio {

namespace {

// Half a cosine from 0 to 1: no step at either end, and no kink at the start.
double rise(long frame, long frames)
{
    if (frame >= frames)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(frame) / static_cast<double>(frames));
}

long toFrames(double seconds, int sampleRate)
{
    return std::max(1L, std::lround(seconds * sampleRate));
}

} // namespace

void Voice::start(Phrase phrase)
{
    phrase_ = std::move(phrase);
    active_ = !phrase_.notes.empty();
    attackFrames_ = toFrames(phrase_.attackSeconds, sampleRate_);
    releaseFrames_ = toFrames(phrase_.releaseSeconds, sampleRate_);
    // Cleared before beginNote, which would take a leftover value for a fade and end the new
    // phrase at once.
    endStart_ = -1;
    beginNote(0);
}

void Voice::beginNote(std::size_t index)
{
    note_ = index;
    frame_ = 0;
    phases_ = {};
    // A fade cuts the phrase short: it never carries on into the next note.
    if (note_ >= phrase_.notes.size() || endStart_ >= 0) {
        active_ = false;
        return;
    }
    const double seconds = phrase_.notes[note_].seconds;
    // Stretched so that attack and release never overlap: with 200 frames each, a 300-frame note
    // lasts 400. 0 marks a held note.
    noteFrames_ = seconds > 0.0 ? std::max(toFrames(seconds, sampleRate_), attackFrames_ + releaseFrames_) : 0;
}

void Voice::release()
{
    if (active_ && noteFrames_ == 0)
        beginRelease(releaseFrames_);
}

void Voice::fadeOut(double seconds)
{
    if (active_)
        beginRelease(toFrames(seconds, sampleRate_));
}

void Voice::beginRelease(long frames)
{
    // A release already under way may only be shortened, never restarted
    // from a higher level.
    if (endStart_ >= 0 && endStart_ + endFrames_ - frame_ <= frames)
        return;
    endStart_ = frame_;
    endFrames_ = frames;
}

float Voice::nextSample()
{
    const Note& note = phrase_.notes[note_];
    const double t = static_cast<double>(frame_) / sampleRate_;
    double envelope = rise(frame_, attackFrames_);
    // The same ramp read backwards from the note's end; a held note has no end yet and skips it.
    if (noteFrames_ > 0)
        envelope *= rise(noteFrames_ - frame_, releaseFrames_);
    if (endStart_ >= 0)
        envelope *= 1.0 - rise(frame_ - endStart_, endFrames_);

    double sum = 0.0;
    for (std::size_t i = 0; i < note.partials.size(); ++i) {
        const Partial& partial = note.partials[i];
        const double frequency = note.frequency * partial.ratio;
        // At or above half the sample rate a partial would fold back as a false lower pitch.
        if (partial.level <= 0.0 || frequency >= sampleRate_ / 2.0)
            continue;
        const double fade = partial.floor + (1.0 - partial.floor) * std::exp(-t / partial.decaySeconds);
        sum += partial.level * fade * std::sin(phases_[i]);
        phases_[i] += 2.0 * std::numbers::pi * frequency / sampleRate_;
        // One subtraction is enough, since the step stays below pi.
        if (phases_[i] > 2.0 * std::numbers::pi)
            phases_[i] -= 2.0 * std::numbers::pi;
    }
    ++frame_;
    if (endStart_ >= 0 && frame_ >= endStart_ + endFrames_)
        active_ = false;
    else if (noteFrames_ > 0 && frame_ >= noteFrames_)
        beginNote(note_ + 1);
    return static_cast<float>(kVoiceGain * envelope * sum);
}

void Voice::mixInto(float* out, int frames)
{
    for (int i = 0; i < frames && active_; ++i)
        out[i] += nextSample();
}

} // namespace ostrel::audio
