#include "GameFixture.h"

#include <string>
#include <utility>

namespace ostrel::testing {
namespace {

using namespace std::chrono_literals;

const Difficulty& kEasy = kDifficulties[0];

bool allTimersDisabled(const RoundTimers& timers)
{
    return !timers.waitStarting.isEnabled() && !timers.startShow.isEnabled() && !timers.stopShow.isEnabled();
}

TEST_F(GameFixture, StartUpLeavesTheBoardIdle)
{
    EXPECT_TRUE(board.litTiles().empty());
    EXPECT_TRUE(board.allLook(Look::Passive));
    EXPECT_TRUE(board.allEnabled(false));
    EXPECT_EQ(game.state().baseLength, 1);
    EXPECT_TRUE(allTimersDisabled(game.timers()));
    clock.advanceBy(10s);
    EXPECT_TRUE(board.litTiles().empty());
}

// Where a new game can be started from: the menu is always open.
enum class StartFrom { StartUp, Pause, GapBeforeFirstTile, TileLit, SecondRoundInput, Result };

class StartGame : public GameFixture, public ::testing::WithParamInterface<StartFrom> {
protected:
    void reach(StartFrom where)
    {
        if (where == StartFrom::StartUp)
            return;
        start(kDifficulties[1]);
        switch (where) {
        case StartFrom::Pause: clock.advanceTo(500ms); break;
        case StartFrom::GapBeforeFirstTile: clock.advanceTo(1100ms); break;
        case StartFrom::TileLit: clock.advanceTo(1300ms); break;
        case StartFrom::SecondRoundInput:
            answer(watchShow());
            watchShow();
            break;
        case StartFrom::Result: game.checkClick(wrongTile(watchShow().front())); break;
        case StartFrom::StartUp: break;
        }
    }

    static Phase phaseAt(StartFrom where)
    {
        switch (where) {
        case StartFrom::StartUp: return Phase::Idle;
        case StartFrom::Pause: return Phase::Pause;
        case StartFrom::GapBeforeFirstTile: return Phase::ShowDark;
        case StartFrom::TileLit: return Phase::ShowLit;
        case StartFrom::SecondRoundInput: return Phase::Input;
        case StartFrom::Result: return Phase::Over;
        }
        return Phase::Idle;
    }
};

TEST_P(StartGame, BeginsAQuietPauseOnAnEnabledBoard)
{
    reach(GetParam());
    ASSERT_EQ(game.state().phase, phaseAt(GetParam()));
    game.configure(kEasy);
    listener.events.clear();
    game.startGame();

    EXPECT_EQ(game.state().phase, Phase::Pause);
    EXPECT_EQ(listener.events, std::vector<std::string>{"phase Pause 0"});
    EXPECT_TRUE(board.litTiles().empty());
    EXPECT_TRUE(board.allLook(Look::Passive));
    EXPECT_TRUE(board.allEnabled(true));
    EXPECT_EQ(game.state().level, 0);
    EXPECT_EQ(game.state().roundLength(), 2);
    EXPECT_EQ(game.state().shown, 0);
    EXPECT_EQ(game.state().answered, 0);
    EXPECT_TRUE(game.timers().waitStarting.isEnabled());
    EXPECT_FALSE(game.timers().startShow.isEnabled());
    EXPECT_FALSE(game.timers().stopShow.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Phases, StartGame,
                         ::testing::Values(StartFrom::StartUp, StartFrom::Pause, StartFrom::GapBeforeFirstTile,
                                           StartFrom::TileLit, StartFrom::SecondRoundInput, StartFrom::Result));

TEST_F(GameFixture, ClicksOutsideTheInputPhaseChangeNothing)
{
    start(kEasy);
    for (TimePoint t : {100ms, 1200ms, 1500ms}) { // pause, gap before tile 1, tile 1 lit
        clock.advanceTo(t);
        game.checkClick(1);
        game.checkClick(9);
        EXPECT_EQ(game.state().shown, t < 1400ms ? 0 : 1) << "at " << t.count();
        EXPECT_EQ(game.state().answered, 0);
        EXPECT_EQ(game.state().level, 0);
    }
    EXPECT_TRUE(listener.outcomes.empty());
}

TEST_F(GameFixture, AnsweredRoundStartsALongerOneAfterThePause)
{
    start(kEasy);
    answer(watchShow());
    EXPECT_EQ(game.state().level, 1);
    EXPECT_NE(game.state().phase, Phase::Input);
    EXPECT_TRUE(board.allLook(Look::Passive));
    EXPECT_TRUE(game.timers().waitStarting.isEnabled());
    const TimePoint roundBegin = clock.now();
    EXPECT_EQ(watchShow().size(), 3u);
    EXPECT_EQ(clock.now() - roundBegin, 1000ms + 3 * 400ms * 3);
    EXPECT_TRUE(listener.outcomes.empty());
}

TEST_F(GameFixture, ListenerHearsEveryPhaseInTheTickThatChangesTheBoard)
{
    seed = 0; // draws tile 1 twice
    listener.events.clear();
    start(kEasy);
    std::vector<std::vector<std::string>> heard{std::exchange(listener.events, {})};
    while (clock.fireNext())
        heard.push_back(std::exchange(listener.events, {}));
    answer({1, 1});
    heard.push_back(std::exchange(listener.events, {}));
    game.stopGame();
    heard.push_back(std::exchange(listener.events, {}));

    const std::vector<std::vector<std::string>> expected{
        {"phase Pause 0"},
        {"phase ShowDark 0"}, // the gap before the first tile
        {"phase ShowLit 1"},
        {"phase ShowDark 1"},
        {"phase ShowLit 1"},
        {"phase Input 0"},
        {"press 1", "press 1", "phase Pause 0"},
        {"phase Idle 0"},
    };
    EXPECT_EQ(heard, expected);
}

class WrongClick : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WrongClick, EndsTheGameAndShowsTheResult)
{
    const int wrongAt = GetParam(); // index of the tile answered wrongly
    start(kDifficulties[2]);
    const auto shown = watchShow();
    answer(std::vector<int>(shown.begin(), shown.begin() + wrongAt));
    listener.events.clear();
    game.checkClick(wrongTile(shown[static_cast<std::size_t>(wrongAt)]));

    EXPECT_EQ(listener.outcomes, std::vector<Outcome>{Outcome::Lost});
    EXPECT_EQ(listener.events, (std::vector<std::string>{"phase Over 0", "over lost"}));
    EXPECT_EQ(game.state().phase, Phase::Over);
    EXPECT_EQ(game.state().level, 0);
    EXPECT_NE(game.state().phase, Phase::Input);
    EXPECT_TRUE(board.allEnabled(false));
    EXPECT_TRUE(board.allLook(Look::Passive));
    EXPECT_TRUE(allTimersDisabled(game.timers()));
    clock.advanceBy(30s);
    EXPECT_TRUE(board.litTiles().empty());
    EXPECT_EQ(game.state().level, 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, WrongClick, ::testing::Values(0, 2, 4)); // first, middle, last of five

TEST_F(GameFixture, OutOfRangeClickCountsAsWrong)
{
    start(kEasy);
    watchShow();
    game.checkClick(0);
    EXPECT_EQ(listener.outcomes, std::vector<Outcome>{Outcome::Lost});
}

TEST_F(GameFixture, RestartFromTheResultBeginsAFreshGameWithTheSameDifficulty)
{
    start(kDifficulties[1]);
    answer(watchShow());
    const auto shown = watchShow();
    game.checkClick(wrongTile(shown.front()));
    ASSERT_EQ(listener.outcomes, std::vector<Outcome>{Outcome::Lost});
    // The result's restart comes once the press that ended the game is over.
    seed = 0xFFFFFFFF;
    game.startGame();

    EXPECT_EQ(game.state().level, 0);
    EXPECT_EQ(game.state().difficultyName, "Средний");
    EXPECT_TRUE(board.allEnabled(true));
    EXPECT_TRUE(game.timers().waitStarting.isEnabled());
    const auto replay = watchShow();
    Random fresh(0xFFFFFFFF);
    std::vector<int> expected;
    for (int i = 0; i < 3; ++i)
        expected.push_back(fresh.draw(6) + 1);
    EXPECT_EQ(replay, expected);
}

TEST_F(GameFixture, StartGameDuringTheShowCancelsItAndPausesAfresh)
{
    start(kEasy);
    clock.advanceTo(1500ms); // the first tile is lit
    ASSERT_EQ(board.litTiles().size(), 1u);
    game.startGame();
    EXPECT_TRUE(board.litTiles().empty());
    EXPECT_EQ(game.state().shown, 0);
    clock.advanceTo(1500ms + 1000ms + 399ms);
    EXPECT_TRUE(board.litTiles().empty());
    clock.advanceTo(1500ms + 1000ms + 400ms);
    EXPECT_EQ(board.litTiles().size(), 1u);
}

TEST_F(GameFixture, StartGameDuringThePauseKeepsThePendingPause)
{
    start(kEasy);
    clock.advanceTo(700ms);
    game.startGame();
    clock.advanceTo(1399ms);
    EXPECT_TRUE(board.litTiles().empty());
    clock.advanceTo(1400ms);
    EXPECT_EQ(board.litTiles().size(), 1u);
}

TEST_F(GameFixture, StopGameDuringTheShowSilencesEverything)
{
    start(kEasy);
    clock.advanceTo(1500ms);
    game.stopGame();
    EXPECT_TRUE(allTimersDisabled(game.timers()));
    EXPECT_TRUE(board.litTiles().empty());
    EXPECT_TRUE(board.allEnabled(false));
    clock.advanceBy(10s);
    EXPECT_TRUE(board.litTiles().empty());
}

class LongestRound : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LongestRound, AnsweredInFullWinsTheGame)
{
    const int baseLength = GetParam();
    game.configure({"Проверка", 100ms, baseLength});
    game.startGame();
    const int rounds = kMaxRoundLength - baseLength + 1;
    for (int round = 0; round < rounds; ++round) {
        const auto shown = watchShow();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(baseLength + round));
        ASSERT_TRUE(listener.outcomes.empty());
        listener.events.clear();
        answer(shown);
    }
    EXPECT_EQ(listener.outcomes, std::vector<Outcome>{Outcome::Won});
    // The winning press counts before the game ends.
    ASSERT_GE(listener.events.size(), 3u);
    const std::vector<std::string> last(listener.events.end() - 3, listener.events.end());
    EXPECT_EQ(last, (std::vector<std::string>{"press " + std::to_string(game.state().tileAt(kMaxRoundLength)),
                                              "phase Over 0", "over won"}));
    EXPECT_EQ(game.state().level, rounds);
    EXPECT_TRUE(allTimersDisabled(game.timers()));
    EXPECT_TRUE(board.allEnabled(false));
    game.checkClick(1);
    EXPECT_EQ(listener.outcomes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BaseLengths, LongestRound, ::testing::Values(100, 96));

TEST_F(GameFixture, ConfigureKeepsTheFirstRoundInsideTheSequence)
{
    game.configure({"x", 100ms, 0});
    EXPECT_EQ(game.state().baseLength, 1);
    game.configure({"x", 100ms, 5000});
    EXPECT_EQ(game.state().baseLength, kMaxRoundLength);
}

TEST_F(GameFixture, ConfigureSetsNameAndBothShowIntervals)
{
    game.configure(kDifficulties[2]);
    EXPECT_EQ(game.state().difficultyName, "Нереальный");
    EXPECT_EQ(game.state().baseLength, 5);
    EXPECT_EQ(game.timers().startShow.interval(), 100ms);
    EXPECT_EQ(game.timers().stopShow.interval(), 200ms);
    EXPECT_EQ(game.timers().waitStarting.interval(), 1000ms);
}

} // namespace
} // namespace ostrel::testing
