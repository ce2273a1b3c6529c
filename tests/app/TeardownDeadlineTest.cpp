#include "app/TeardownDeadline.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

using namespace std::chrono_literals;

namespace ostrel {
namespace {

class TeardownDeadlineTest : public ::testing::Test {
protected:
    // The deadline's watch is a thread: the child must start afresh, not
    // inherit a copy of the parent's state.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(TeardownDeadlineTest, TeardownStuckPastTheGraceEndsTheProcessWithTheGameStatus)
{
    EXPECT_EXIT(
        {
            const TeardownDeadline deadline(3, 20ms);
            for (;;)
                ::pause(); // a teardown that never returns
        },
        ::testing::ExitedWithCode(3), "");
}

TEST_F(TeardownDeadlineTest, TeardownDoneInTimeLeavesTheExitToTheProgramAtOnce)
{
    // An hour's grace: waiting it out instead of ending the watch would time
    // the test out, and a watch that fired would end with 3.
    EXPECT_EXIT(
        {
            { const TeardownDeadline deadline(3, 1h); }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace ostrel
