#pragma once

#include "audio/SoundOutput.h"

#include <functional>

namespace ostrel::testing {

// A sound output that hands every call to `record`, for tests of what the
// game asks to hear and when.
class RecordingOutput final : public audio::SoundOutput {
public:
    enum class Call { Prepare, Play, Release, Silence };
    using Record = std::function<void(Call, const audio::Cue&)>;

    explicit RecordingOutput(Record record) : record_(std::move(record)) {}

    void prepare() override { record_(Call::Prepare, {}); }
    void play(const audio::Cue& cue) override { record_(Call::Play, cue); }
    void release() override { record_(Call::Release, {}); }
    void silence() override { record_(Call::Silence, {}); }

private:
    Record record_;
};

} // namespace ostrel::testing
