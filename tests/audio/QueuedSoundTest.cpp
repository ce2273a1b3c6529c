// What is queued can be written again from any frame, continuing exactly
// what was there before it.
#include "audio/QueuedSound.h"
#include "support/Render.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ostrel::audio {
namespace {

using testing::kRate;

constexpr Cue kHeld{Cue::Kind::TileHeld, 2};
constexpr Cue kPress{Cue::Kind::TilePress, 5};

// The mixer straight through: the held tone, and the press at `cutAt`.
std::vector<std::int16_t> straight(std::int64_t cutAt, std::int64_t frames)
{
    Mixer mixer(kRate);
    mixer.play(kHeld);
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames));
    mixer.render(out.data(), static_cast<int>(cutAt));
    mixer.play(kPress);
    mixer.render(out.data() + cutAt, static_cast<int>(frames - cutAt));
    return out;
}

struct SeekCase {
    const char* name;
    std::int64_t to; // frames; the sound has been rendered to 4800 in blocks of 480
};

class QueuedSoundSeek : public ::testing::TestWithParam<SeekCase> {};

TEST_P(QueuedSoundSeek, rewritesFromTheFrameAsIfTheCueHadComeThere)
{
    QueuedSound queued(kRate);
    queued.mixer().play(kHeld);
    std::vector<std::int16_t> written;
    for (std::int64_t end = 480; end <= 4800; end += 480) {
        const auto& block = queued.renderTo(end);
        written.insert(written.end(), block.begin(), block.end());
    }
    const std::int64_t to = GetParam().to;
    ASSERT_EQ(queued.seek(to), to);
    queued.mixer().play(kPress);
    const std::vector<std::int16_t> rest = queued.renderTo(to + 2400);
    const std::vector<std::int16_t> expected = straight(to, to + 2400);
    // What stays written up to the seek, and what is written from it on;
    // frames skipped past the end are never written at all.
    const auto kept = static_cast<std::size_t>(std::min<std::int64_t>(to, 4800));
    EXPECT_TRUE(std::equal(written.begin(), written.begin() + static_cast<long>(kept), expected.begin()));
    EXPECT_TRUE(std::equal(rest.begin(), rest.end(), expected.begin() + to));
}

INSTANTIATE_TEST_SUITE_P(, QueuedSoundSeek,
                         ::testing::Values(SeekCase{"insideABlock", 2000}, SeekCase{"atABlocksStart", 1440},
                                           SeekCase{"atTheEnd", 4800}, SeekCase{"pastTheEnd", 6000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QueuedSound, cannotGoBackBeyondWhatThePlayHasPassed)
{
    QueuedSound queued(kRate);
    queued.mixer().play(kHeld);
    for (std::int64_t end = 480; end <= 4800; end += 480)
        queued.renderTo(end);
    queued.playedTo(2000);
    EXPECT_EQ(queued.seek(100), 1920) << "the last block begun before what was played";
}

TEST(QueuedSound, isSilentOnlyOnceNothingAudibleWasRenderedForAWhile)
{
    QueuedSound queued(kRate);
    queued.mixer().play(kPress);
    queued.renderTo(kRate / 10);
    EXPECT_FALSE(queued.silentFor(1));
    // The press's tone is over in a third of a second.
    for (std::int64_t end = kRate / 10; end <= kRate; end += 2400)
        queued.renderTo(end);
    EXPECT_FALSE(queued.silentFor(kRate)) << "sounded in the first blocks";
    EXPECT_TRUE(queued.silentFor(kRate / 2));
    queued.seek(kRate / 20);
    EXPECT_FALSE(queued.silentFor(1)) << "sounding again where it was taken back to";
}

} // namespace
} // namespace ostrel::audio
