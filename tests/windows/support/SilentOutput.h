#pragma once

#include "audio/SoundOutput.h"

namespace ostrel::testing {

// A sound output that plays nothing, for tests of what the window shows.
class SilentOutput final : public audio::SoundOutput {
public:
    void prepare() override {}
    void play(const audio::Cue&) override {}
    void release() override {}
    void silence() override {}
};

} // namespace ostrel::testing
