/*
 * Checks the mixer's tone lengths, fades and levels without any sound device: a test sends cues,
 * renders a stated stretch of time and measures the samples. Consecutive renders follow on from
 * each other, so a cue takes effect where the last render stopped. The click checks join the
 * samples from before and after a cue, since a jump at the seam would show in neither part alone.
 */
#include "audio/Mixer.h"
#include "audio/Phrase.h"
#include "support/Render.h"
#include "support/Spectrum.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace ostrel::audio {
namespace {

using testing::kRate;
using testing::renderFor;

constexpr Cue held(int tile) { return {Cue::Kind::TileHeld, tile}; }

TEST(Mixer, heldToneSoundsUntilReleasedThenFadesWithinItsRelease)
{
    Mixer mixer(kRate);
    mixer.play(held(3));
    const std::vector<float> sustained = renderFor(mixer, 1.6);
    // Only the tail is measured, so the tone must have lasted, not merely started.
    const std::span<const float> last(sustained.data() + sustained.size() - 4800, 4800);
    EXPECT_TRUE(mixer.sounding());
    EXPECT_GT(testing::levelAt(last, tileFrequency(3), kRate), 0.03);

    mixer.release();
    // The extra millisecond ends the render just past the release, so a fade that overruns it is
    // still sounding and fails.
    renderFor(mixer, phraseFor(held(3)).releaseSeconds + 0.001);
    EXPECT_FALSE(mixer.sounding());
    EXPECT_EQ(testing::peak(renderFor(mixer, 0.01)), 0.0);
}

TEST(Mixer, pressToneIsAQuarterSecond)
{
    Mixer mixer(kRate);
    mixer.play({Cue::Kind::TilePress, 2});
    renderFor(mixer, 0.2);
    EXPECT_TRUE(mixer.sounding());
    // This reaches 0.26 s; with the check at 0.2 s it brackets the tone's end.
    renderFor(mixer, 0.06);
    EXPECT_FALSE(mixer.sounding());
}

TEST(Mixer, newCueCutsTheOldOneWithinTheCutFade)
{
    Mixer mixer(kRate);
    mixer.play(held(1));
    std::vector<float> samples = renderFor(mixer, 0.1);
    mixer.play(held(6));
    const std::vector<float> after = renderFor(mixer, 0.2);
    samples.insert(samples.end(), after.begin(), after.end());

    // The second cue came at 0.1 s, so the old tone may be heard until kCutSeconds after that.
    const std::size_t cutDone = static_cast<std::size_t>(testing::framesFor(0.1 + Mixer::kCutSeconds));
    const std::span<const float> rest(samples.data() + cutDone, samples.size() - cutDone);
    EXPECT_LT(testing::levelAt(rest, tileFrequency(1), kRate), 0.01 * testing::levelAt(rest, tileFrequency(6), kRate));
    // The two voices overlap during the fade; together they stay smooth and below full scale.
    EXPECT_LT(testing::peak(samples), 0.95);
    EXPECT_LT(testing::largestStep(samples), 0.12);
}

struct SilenceCase {
    const char* name;
    Cue cue;
    double after; // seconds into the cue
};

class SilenceMidCue : public ::testing::TestWithParam<SilenceCase> {};

TEST_P(SilenceMidCue, endsEverythingAtOnceWithoutAClick)
{
    const SilenceCase& c = GetParam();
    Mixer mixer(kRate);
    mixer.play(c.cue);
    std::vector<float> samples = renderFor(mixer, c.after);
    // A cue that was already over would pass everything below without testing the silence.
    ASSERT_TRUE(mixer.sounding());
    mixer.silence();
    const std::vector<float> fade = renderFor(mixer, Mixer::kCutSeconds + 0.0005);
    EXPECT_FALSE(mixer.sounding());
    // Nothing after the fade: a phrase of several notes does not go on to the next one.
    EXPECT_EQ(testing::peak(renderFor(mixer, 0.5)), 0.0);
    samples.insert(samples.end(), fade.begin(), fade.end());
    EXPECT_LT(testing::largestStep(samples), 0.12);
}

INSTANTIATE_TEST_SUITE_P(
    Cues, SilenceMidCue,
    ::testing::Values(SilenceCase{"heldTone", held(5), 0.3}, SilenceCase{"pressTone", {Cue::Kind::TilePress, 4}, 0.1},
                      SilenceCase{"errorSound", {Cue::Kind::Error, 0}, 0.2},
                      // just before the fanfare's first note would hand over to its second
                      SilenceCase{"fanfareAtANoteBoundary", {Cue::Kind::Fanfare, 0}, 0.108}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mixer, quickPressesEachCutTheLastAndNeverClip)
{
    Mixer mixer(kRate);
    // Blocks of 0.02 s are far shorter than a press tone, so each press after the first lands on
    // one still sounding.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(testing::framesFor(0.02)));
    int loudest = 0;
    for (int press = 0; press < 30; ++press) {
        mixer.play({Cue::Kind::TilePress, press % 6 + 1});
        mixer.render(samples.data(), static_cast<int>(samples.size()));
        for (const std::int16_t sample : samples)
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    // The limits come to 31128 and 3276; the lower one stops a silent mixer from passing.
    EXPECT_LT(loudest, 32767 * 95 / 100);
    EXPECT_GT(loudest, 32767 / 10);
}

TEST(Mixer, releaseLeavesAPressToneItsOwnLength)
{
    Mixer mixer(kRate);
    mixer.play({Cue::Kind::TilePress, 1});
    mixer.release(); // a show's darkening must not shorten a press that follows it
    renderFor(mixer, 0.2);
    EXPECT_TRUE(mixer.sounding());
}

} // namespace
} // namespace ostrel::audio
