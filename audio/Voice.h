#pragma once

#include "audio/Phrase.h"

#include <array>

namespace ostrel::audio {

// Renders one phrase, note by note, at a fixed sample rate.
class Voice {
public:
    explicit Voice(int sampleRate) : sampleRate_(sampleRate) {}

    void start(Phrase phrase);
    // Ends a held note with the phrase's own release.
    void release();
    // Ends the phrase wherever it is, over a short fade; for a cut or a mute.
    void fadeOut(double seconds);
    bool active() const { return active_; }

    // Adds the next `frames` samples to `out`.
    void mixInto(float* out, int frames);

private:
    float nextSample();
    void beginRelease(long frames);
    void beginNote(std::size_t index);

    int sampleRate_;
    Phrase phrase_;
    bool active_ = false;
    std::size_t note_ = 0;
    long frame_ = 0;        // within the current note
    long noteFrames_ = 0;   // 0: held
    long attackFrames_ = 1;
    long releaseFrames_ = 1;
    // A release under way ends the phrase: it began at this frame of the note.
    long endStart_ = -1;
    long endFrames_ = 1;
    std::array<double, 3> phases_{};
};

} // namespace ostrel::audio
