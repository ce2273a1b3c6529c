/*
 * Checks the rules of play from start-up to result: when a game can start, which clicks count, how
 * rounds grow and how a game is lost or won. Tests drive the game through the fixture and compare
 * the listener's event log, board and results, often clearing the log first so that only the step
 * under test remains in it. Times follow one pattern: a pause of 1000 ms, then for each tile one
 * interval dark and two intervals lit.
 */
#include "GameFixture.h"

#include <string>
#include <utility>

namespace ostrel::testing {
namespace {

using namespace std::chrono_literals;

// Two tiles in the first round and a 400 ms interval, so the first tile is lit from 1400 to 2200
// ms.
const Difficulty& kEasy = kDifficulties[0];

// The last `count` entries of the listener's log.
std::vector<std::string> lastEvents(const FakeListener& listener, std::size_t count)
{
    const auto& events = listener.events;
    // Capping the count at the log's size keeps the start iterator from falling before the
    // beginning.
    return {events.end() - static_cast<std::ptrdiff_t>(std::min(count, events.size())), events.end()};
}

TEST_F(GameFixture, StartUpLeavesTheBoardIdle)
{
    EXPECT_EQ(listener.events, std::vector<std::string>{"phase Idle 0"});
    EXPECT_EQ(listener.board, (BoardLook{0, TileLook::Passive, false}));
    EXPECT_EQ(clock.pending(), 0u);
    clock.advanceBy(10s);
    EXPECT_TRUE(listener.litTiles().empty());
    // Before any difficulty is chosen, a first round has one tile.
    game.startGame();
    EXPECT_EQ(watchShow().size(), 1u);
}

// Where a new game can be started from: the menu is always open.
enum class StartFrom { StartUp, Pause, GapBeforeFirstTile, TileLit, SecondRoundInput, Result };

class StartGame : public GameFixture, public ::testing::WithParamInterface<StartFrom> {
protected:
    // Brings a game of the second difficulty to the given phase. The fixed times depend on that
    // difficulty's interval: the board is still dark at 1100 ms and the first tile is lit by 1300
    // ms. A changed interval may need other times here.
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
    // Confirms that reach arrived where intended; otherwise the test could pass without covering
    // its phase.
    ASSERT_EQ(listener.phase, phaseAt(GetParam()));
    // Differs from the difficulty used by reach, so the two tiles counted below show that the new
    // game took the new setting and dropped the old round.
    game.configure(kEasy);
    listener.events.clear();
    game.startGame();

    EXPECT_EQ(listener.events, std::vector<std::string>{"phase Pause 0"});
    EXPECT_EQ(listener.board, (BoardLook{0, TileLook::Passive, true}));
    // The pause's timer alone runs, and the round starts from its first
    // tile at the first level: two tiles shown, two presses answer them.
    EXPECT_EQ(clock.pending(), 1u);
    ASSERT_TRUE(clock.fireNext());
    EXPECT_EQ(listener.phase, Phase::ShowDark);
    const auto shown = watchShow();
    ASSERT_EQ(shown.size(), 2u);
    answer(shown);
    EXPECT_EQ(lastEvents(listener, 3), (std::vector<std::string>{"press " + std::to_string(shown[0]),
                                                                 "press " + std::to_string(shown[1]), "phase Pause 0"}));
}

INSTANTIATE_TEST_SUITE_P(Phases, StartGame,
                         ::testing::Values(StartFrom::StartUp, StartFrom::Pause, StartFrom::GapBeforeFirstTile,
                                           StartFrom::TileLit, StartFrom::SecondRoundInput, StartFrom::Result));

TEST_F(GameFixture, ClicksOutsideTheInputPhaseChangeNothing)
{
    start(kEasy);
    for (TimePoint t : {100ms, 1200ms, 1500ms}) { // pause, gap before tile 1, tile 1 lit
        clock.advanceTo(t);
        const auto before = listener.events;
        game.checkClick(1);
        // A number that is no tile is ignored here too, although during the player's turn it would
        // lose the game.
        game.checkClick(9);
        EXPECT_EQ(listener.events, before) << "at " << t.count();
        EXPECT_EQ(listener.roundShown.size(), t < 1400ms ? 0u : 1u) << "at " << t.count();
    }
    // The round goes on as if nothing was pressed: its two tiles answer it.
    watchShow();
    // The return value of watchShow would miss the first tile, which was already lit when it was
    // called. The listener's own record holds the whole round.
    const auto shown = listener.roundShown;
    ASSERT_EQ(shown.size(), 2u);
    answer(shown);
    EXPECT_EQ(listener.phase, Phase::Pause);
    EXPECT_TRUE(listener.results.empty());
}

TEST_F(GameFixture, AnsweredRoundStartsALongerOneAfterThePause)
{
    start(kEasy);
    answer(watchShow());
    EXPECT_EQ(listener.phase, Phase::Pause);
    EXPECT_EQ(listener.board.look, TileLook::Passive);
    EXPECT_EQ(clock.pending(), 1u);
    const TimePoint roundBegin = clock.now();
    EXPECT_EQ(watchShow().size(), 3u);
    // Three tiles at three 400 ms intervals each after the pause: 1000 + 3600 = 4600 ms. The
    // clicks themselves take no virtual time.
    EXPECT_EQ(clock.now() - roundBegin, 1000ms + 3 * 400ms * 3);
    EXPECT_TRUE(listener.results.empty());
}

TEST_F(GameFixture, ListenerHearsEveryPhaseInTheTickThatChangesTheBoard)
{
    seed = 0; // draws tile 1 twice
    listener.events.clear();
    start(kEasy);
    // Exchanging the log for an empty one gives each entry exactly the events of one step, so an
    // event heard a tick early or late shows up.
    std::vector<std::vector<std::string>> heard{std::exchange(listener.events, {})};
    // Ends by itself at the player's turn, where no timer is pending.
    while (clock.fireNext())
        heard.push_back(std::exchange(listener.events, {}));
    answer({1, 1});
    heard.push_back(std::exchange(listener.events, {}));

    const std::vector<std::vector<std::string>> expected{
        {"phase Pause 0"},
        {"phase ShowDark 0"}, // the gap before the first tile
        {"phase ShowLit 1"},
        {"phase ShowDark 1"},
        {"phase ShowLit 1"},
        {"phase Input 0"},
        {"press 1", "press 1", "phase Pause 0"},
    };
    EXPECT_EQ(heard, expected);
}

TEST_F(GameFixture, BoardLightsTheShownTileAndTakesPressesOnlyDuringAGame)
{
    seed = 0; // draws tile 1 twice
    start(kEasy);
    std::vector<BoardLook> boards{listener.board};
    while (clock.fireNext())
        boards.push_back(listener.board);
    // The expected tile is 1, so this click loses the game and the last board is the disabled one.
    game.checkClick(2);
    boards.push_back(listener.board);

    const std::vector<BoardLook> expected{
        {0, TileLook::Passive, true}, // pause
        {0, TileLook::Passive, true}, // gap
        {1, TileLook::Passive, true}, // tile 1 lit
        {0, TileLook::Passive, true}, // gap
        {1, TileLook::Passive, true}, // tile 1 lit again
        {0, TileLook::Input, true},   // the player's turn
        {0, TileLook::Passive, false}, // over
    };
    EXPECT_EQ(boards, expected);
}

class WrongClick : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(WrongClick, EndsTheGameAndShowsTheResult)
{
    const int wrongAt = GetParam(); // index of the tile answered wrongly
    start(kDifficulties[2]);
    const auto shown = watchShow();
    // The tiles before the wrong one are answered correctly: for wrongAt 2 these are the first two
    // of five.
    answer(std::vector<int>(shown.begin(), shown.begin() + wrongAt));
    listener.events.clear();
    game.checkClick(wrongTile(shown[static_cast<std::size_t>(wrongAt)]));

    ASSERT_EQ(listener.results.size(), 1u);
    EXPECT_EQ(listener.results[0].outcome, Outcome::Lost);
    // The level counts rounds answered in full, so right presses within an unfinished round add
    // nothing.
    EXPECT_EQ(listener.results[0].level, 0);
    // The wrong click leaves no "press" entry; only accepted presses are logged.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"phase Over 0", "over lost"}));
    EXPECT_EQ(listener.board, (BoardLook{0, TileLook::Passive, false}));
    EXPECT_EQ(clock.pending(), 0u);
    clock.advanceBy(30s);
    EXPECT_TRUE(listener.litTiles().empty());
    // Still the same two events after 30 seconds: nothing restarts the game by itself.
    EXPECT_EQ(listener.events.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Positions, WrongClick, ::testing::Values(0, 2, 4)); // first, middle, last of five

TEST_F(GameFixture, OutOfRangeClickCountsAsWrong)
{
    start(kEasy);
    watchShow();
    game.checkClick(0);
    ASSERT_EQ(listener.results.size(), 1u);
    EXPECT_EQ(listener.results[0].outcome, Outcome::Lost);
}

TEST_F(GameFixture, RestartFromTheResultBeginsAFreshGameWithTheSameDifficulty)
{
    start(kDifficulties[1]);
    answer(watchShow());
    const auto shown = watchShow();
    game.checkClick(wrongTile(shown.front()));
    ASSERT_EQ(listener.results.size(), 1u);
    EXPECT_EQ(listener.results[0].level, 1);
    // The result's restart comes once the press that ended the game is over.
    seed = 0xFFFFFFFF;
    game.startGame();

    EXPECT_TRUE(listener.board.enabled);
    EXPECT_EQ(clock.pending(), 1u);
    const auto replay = watchShow();
    Random fresh(0xFFFFFFFF);
    std::vector<int> expected;
    // Tiles are draws from 0 to 5 plus one. This seed draws 5, 1, 3, so the replay shows 6, 2, 4.
    // Three tiles, not four, also show that the length went back to the base.
    for (int i = 0; i < 3; ++i)
        expected.push_back(fresh.draw(6) + 1);
    EXPECT_EQ(replay, expected);
    game.checkClick(wrongTile(replay.front()));
    ASSERT_EQ(listener.results.size(), 2u);
    EXPECT_EQ(listener.results[1].level, 0);
    EXPECT_EQ(listener.results[1].difficulty, kDifficulties[1]);
}

TEST_F(GameFixture, StartGameDuringTheShowCancelsItAndPausesAfresh)
{
    start(kEasy);
    clock.advanceTo(1500ms); // the first tile is lit
    ASSERT_EQ(listener.litTiles().size(), 1u);
    game.startGame();
    EXPECT_TRUE(listener.litTiles().empty());
    // The pause starts again at 1500 ms and the first gap adds 400 ms, so the tile is due at 2900
    // ms. One millisecond earlier the board must still be dark.
    clock.advanceTo(1500ms + 1000ms + 399ms);
    EXPECT_TRUE(listener.litTiles().empty());
    clock.advanceTo(1500ms + 1000ms + 400ms);
    EXPECT_EQ(listener.litTiles().size(), 1u);
    // The new round shows its two tiles from the first.
    watchShow();
    EXPECT_EQ(listener.roundShown.size(), 2u);
}

TEST_F(GameFixture, StartGameDuringThePauseKeepsThePendingPause)
{
    start(kEasy);
    clock.advanceTo(700ms);
    // During a pause the running timer is kept, so the first tile stays due at 1400 ms. A fresh
    // pause from 700 ms would move it to 2100 ms.
    game.startGame();
    clock.advanceTo(1399ms);
    EXPECT_TRUE(listener.litTiles().empty());
    clock.advanceTo(1400ms);
    EXPECT_EQ(listener.litTiles().size(), 1u);
}

class LongestRound : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(LongestRound, AnsweredInFullWinsTheGame)
{
    const int baseLength = GetParam();
    game.configure({100ms, baseLength});
    game.startGame();
    // Each round adds one tile until the maximum is reached. A base equal to the maximum gives a
    // single round, and one four below it gives five.
    const int rounds = kMaxRoundLength - baseLength + 1;
    std::vector<int> shown;
    for (int round = 0; round < rounds; ++round) {
        shown = watchShow();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(baseLength + round));
        ASSERT_TRUE(listener.results.empty());
        listener.events.clear();
        answer(shown);
    }
    ASSERT_EQ(listener.results.size(), 1u);
    EXPECT_EQ(listener.results[0].outcome, Outcome::Won);
    // The winning press counts before the game ends.
    EXPECT_EQ(lastEvents(listener, 3),
              (std::vector<std::string>{"press " + std::to_string(shown.back()), "phase Over 0", "over won"}));
    // The winning round counts as answered, so the level equals the number of rounds played.
    EXPECT_EQ(listener.results[0].level, rounds);
    EXPECT_EQ(clock.pending(), 0u);
    EXPECT_FALSE(listener.board.enabled);
    // A click after the win must not produce a second result.
    game.checkClick(1);
    EXPECT_EQ(listener.results.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BaseLengths, LongestRound, ::testing::Values(100, 96));

class FirstRoundLength : public GameFixture, public ::testing::WithParamInterface<std::pair<int, std::size_t>> {};

TEST_P(FirstRoundLength, StaysInsideTheSequence)
{
    const auto& [baseLength, shown] = GetParam();
    game.configure({100ms, baseLength});
    game.startGame();
    EXPECT_EQ(watchShow().size(), shown);
}

// Base lengths below one are raised to one tile and too large ones are cut to the maximum.
INSTANTIATE_TEST_SUITE_P(BaseLengths, FirstRoundLength,
                         ::testing::Values(std::pair{0, std::size_t{1}}, std::pair{-3, std::size_t{1}},
                                           std::pair{5000, std::size_t{kMaxRoundLength}}));

TEST_F(GameFixture, GameOverTellsTheLevelAndTheDifficultyChosen)
{
    start(kDifficulties[2]);
    answer(watchShow());
    // Lost on the first tile of the second round, so one full round stands in the result.
    game.checkClick(wrongTile(watchShow().front()));
    ASSERT_EQ(listener.results.size(), 1u);
    EXPECT_EQ(listener.results[0].outcome, Outcome::Lost);
    EXPECT_EQ(listener.results[0].level, 1);
    EXPECT_EQ(listener.results[0].difficulty, kDifficulties[2]);
}

} // namespace
} // namespace ostrel::testing
