/*
 * Plays single cues through a fresh Mixer and judges the rendered samples by their spectrum, peaks
 * and steps. The tile tones are held against frequencies written out here, while the slope bound
 * and the fanfare's time windows are worked out from the notes phraseFor returns, so they move
 * with the phrase. renderCue serves the tests of pitch; the envelope test drives its Mixer itself
 * because it has to release the cue halfway and look at the mixer afterwards.
 */
#include "audio/Mixer.h"
#include "audio/Phrase.h"
#include "support/Render.h"
#include "support/Spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <span>

namespace ostrel::audio {
namespace {

using testing::kRate;
using testing::renderFor;

// Never calls release(), so the samples show the cue as it sounds before any release. The new
// mixer keeps one cue's sound out of the next one's samples.
std::vector<float> renderCue(const Cue& cue, double seconds)
{
    Mixer mixer(kRate);
    mixer.play(cue);
    return renderFor(mixer, seconds);
}

struct TileCase {
    int tile;
    double hertz; // G4 A4 C5 D5 E5 G5: a major pentatonic scale, tile 1 lowest
};

class TileTone : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileTone, soundsItsNoteOfTheScale)
{
    const auto [tile, hertz] = GetParam();
    for (const Cue::Kind kind : {Cue::Kind::TileHeld, Cue::Kind::TilePress}) {
        const std::vector<float> samples = renderCue({kind, tile}, 0.2);
        // The tolerance of 0.3 % is about 1.2 Hz at 392 Hz. Neighbouring notes of the scale lie at
        // least 12 % apart, so a wrong tile cannot pass for the right one.
        EXPECT_NEAR(testing::strongestFrequency(samples, 60, 4000, kRate), hertz, hertz * 0.003)
            << "tile " << tile;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTile, TileTone,
                         ::testing::Values(TileCase{1, 392.00}, TileCase{2, 440.00}, TileCase{3, 523.25},
                                           TileCase{4, 587.33}, TileCase{5, 659.26}, TileCase{6, 783.99}),
                         [](const auto& info) { return "tile" + std::to_string(info.param.tile); });

// The steepest a cue's samples may change: that of its partials' sines at
// their full level. A step or a corner in the envelope (a click) exceeds it.
double smoothStepBound(const Cue& cue)
{
    double bound = 0.0;
    for (const Note& note : phraseFor(cue).notes) {
        double slope = 0.0;
        // A sine of level a and frequency f climbs at most a * 2 * pi * f a second, hence that
        // over kRate from one sample to the next. For example, level 1 at 480 Hz and 48000 samples
        // a second gives about 0.063. The partials' slopes are added because they may all be
        // steepest at the same moment.
        for (const Partial& partial : note.partials)
            slope += partial.level * 2.0 * std::numbers::pi * note.frequency * partial.ratio / kRate;
        // The steepest note alone sets the bound; slopes of different notes are not added up.
        bound = std::max(bound, kVoiceGain * slope);
    }
    return bound;
}

std::vector<Cue> everyCue()
{
    std::vector<Cue> cues{{Cue::Kind::Error, 0}, {Cue::Kind::Fanfare, 0}};
    for (int tile = 1; tile <= 6; ++tile) {
        cues.push_back({Cue::Kind::TileHeld, tile});
        cues.push_back({Cue::Kind::TilePress, tile});
    }
    return cues;
}

TEST(Synthesis, everyCueStartsAndEndsWithoutAJumpAndStaysBelowFullScale)
{
    for (const Cue& cue : everyCue()) {
        SCOPED_TRACE(::testing::Message() << "cue kind " << static_cast<int>(cue.kind) << " tile " << cue.tile);
        Mixer mixer(kRate);
        mixer.play(cue);
        // Rendered before and after the release and then joined, so that largestStep also sees the
        // step across the moment of release.
        std::vector<float> samples = renderFor(mixer, 1.5);
        mixer.release();
        const std::vector<float> tail = renderFor(mixer, 0.2);
        samples.insert(samples.end(), tail.begin(), tail.end());

        // Whatever the cue was, 0.2 s after the release nothing of it may be left.
        EXPECT_FALSE(mixer.sounding());
        // largestStep gets no silence ahead of the first sample, so a start away from zero has to
        // be caught here.
        EXPECT_LT(std::abs(samples.front()), 1e-4);
        EXPECT_LE(testing::largestStep(samples), smoothStepBound(cue));
        EXPECT_LT(testing::peak(samples), 0.5);
        EXPECT_GT(testing::peak(samples), 0.1) << "too quiet to hear";
        // The last millisecond before silence has already faded out.
        const auto lastSound = std::find_if(samples.rbegin(), samples.rend(), [](float s) { return s != 0.0f; });
        // With nothing but zeros, end would be 0 and the span below would begin before the data.
        ASSERT_NE(lastSound, samples.rend());
        // One past the last sample that is not zero: if that is index 7 of 10, lastSound is rbegin
        // + 2 and end is 8.
        const auto end = samples.rend() - lastSound;
        const std::span<const float> lastMillisecond(samples.data() + end - kRate / 1000, kRate / 1000);
        EXPECT_LT(testing::peak(lastMillisecond), 0.01);
    }
}

TEST(Synthesis, errorSoundIsLowUnlikeAnyTileAndLoudWhereSmallSpeakersPlay)
{
    const std::vector<float> error = renderCue({Cue::Kind::Error, 0}, 0.4);
    const double loudest = testing::strongestFrequency(error, 40, 4000, kRate);
    // Laptop and phone speakers give little below 300 Hz.
    EXPECT_GE(loudest, 300);
    EXPECT_LT(loudest, tileFrequency(1)) << "not below every tile";
    // The search stops at 250 Hz to stay clear of the loudest tone, which was just required to lie
    // at 300 Hz or above.
    const double low = testing::strongestFrequency(error, 40, 250, kRate);
    EXPECT_GT(testing::levelAt(error, low, kRate), 0.3 * testing::levelAt(error, loudest, kRate))
        << "no low fundamental under it";
    for (int tile = 1; tile <= 6; ++tile) {
        // Little of the error sound's energy lies where a tile's tone has its fundamental.
        EXPECT_LT(testing::levelAt(error, tileFrequency(tile), kRate), 0.1 * testing::levelAt(error, loudest, kRate))
            << "tile " << tile;
    }
}

TEST(Synthesis, fanfareRisesNoteByNote)
{
    const std::vector<float> fanfare = renderCue({Cue::Kind::Fanfare, 0}, 1.0);
    const Phrase phrase = phraseFor({Cue::Kind::Fanfare, 0});
    ASSERT_GE(phrase.notes.size(), 3U);
    // The onset of the current note, summed from the lengths of the notes before it.
    double start = 0.0;
    double previous = 0.0;
    for (const Note& note : phrase.notes) {
        // The window runs from 10 ms to 90 ms after the onset, past the attack and short of the
        // next note as long as a note lasts 90 ms. It must also lie within the one second rendered
        // above.
        const std::size_t from = static_cast<std::size_t>(testing::framesFor(start + 0.01));
        const std::span<const float> window(fanfare.data() + from, static_cast<std::size_t>(testing::framesFor(0.08)));
        const double pitch = testing::strongestFrequency(window, 100, 3000, kRate);
        // A rise has to be more than 10 %: after 440 Hz the next note must exceed 484 Hz. The
        // first note is compared with 0 and passes with any pitch above it.
        EXPECT_GT(pitch, previous * 1.1) << "note at " << start << " s";
        previous = pitch;
        start += note.seconds;
    }
}

} // namespace
} // namespace ostrel::audio
