// Telling the sounds of a recording apart: the tests of the real program
// count tones by it.
#include "support/Sounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel::testing {
namespace {

struct Case {
    const char* name;
    // A '#' becomes 0.5 and a '.' becomes 0.001, so "silent" means below the threshold of 0.01,
    // not zero.
    std::string pattern; // one frame a character: '#' loud, '.' silent
    // The end is one past the last loud frame: ".##..##..." gives 1 to 7. A sound counts as ended
    // only when the full gap follows it, so "...#.." gives 3 to 4, not ended.
    std::vector<Sound> expected;
};

class SoundsIn : public ::testing::TestWithParam<Case> {};

TEST_P(SoundsIn, splitsAtSilencesOfTheGapOrLonger)
{
    std::vector<float> samples;
    for (const char frame : GetParam().pattern)
        samples.push_back(frame == '#' ? 0.5f : 0.001f);
    // The gap is 3 frames: two dots between loud frames join them into one sound, three split
    // them.
    const std::vector<Sound> sounds = soundsIn(samples, 0.01, 3);
    // This has to stop the test on a mismatch, as the loop indexes both vectors by the same i.
    ASSERT_EQ(sounds.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i].begin, GetParam().expected[i].begin) << "sound " << i;
        EXPECT_EQ(sounds[i].end, GetParam().expected[i].end) << "sound " << i;
        EXPECT_EQ(sounds[i].ended, GetParam().expected[i].ended) << "sound " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(, SoundsIn,
                         ::testing::Values(Case{"silence", "......", {}},
                                           Case{"shortGapJoins", ".##..##...", {{1, 7, true}}},
                                           Case{"gapSplits", "##...#...", {{0, 2, true}, {5, 6, true}}},
                                           Case{"soundAtTheEnd", "...##", {{3, 5, false}}},
                                           Case{"shortSilenceAtTheEnd", "...#..", {{3, 4, false}}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ostrel::testing
