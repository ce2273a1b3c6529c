#pragma once

#include "audio/Cue.h"

namespace ostrel::audio {

// Where the game's cues go. Every call returns at once: whatever talks to
// a sound server does so on a thread of its own.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // A cue may follow soon: a chance to reach the server ahead of it.
    virtual void prepare() = 0;
    virtual void play(const Cue& cue) = 0;
    // Ends a held tile tone with its release.
    virtual void release() = 0;
    // Ends whatever sounds, at once.
    virtual void silence() = 0;
};

} // namespace ostrel::audio
