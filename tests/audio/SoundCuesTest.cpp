// The sound follows the board on the virtual clock: the real game core,
// fake tiles, and an output that writes down every call with the time.
#include "audio/SoundCues.h"
#include "game/Game.h"
#include "support/FakeBoard.h"
#include "support/VirtualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel::audio {
namespace {

using testing::FakeBoard;
using testing::VirtualClock;

std::string describe(const Cue& cue)
{
    switch (cue.kind) {
    case Cue::Kind::TileHeld:
        return std::string("held ") + std::to_string(cue.tile);
    case Cue::Kind::TilePress:
        return std::string("press ") + std::to_string(cue.tile);
    case Cue::Kind::Error:
        return "error";
    case Cue::Kind::Fanfare:
        return "fanfare";
    }
    return "?";
}

// Every call as "<what> @<ms>"; a played cue also notes the lit tiles, so a
// tone can be checked against the board at its very moment.
class LoggingOutput final : public SoundOutput {
public:
    LoggingOutput(const VirtualClock& clock, const FakeBoard& board) : clock_(clock), board_(board) {}

    void prepare() override { note("prepare"); }
    void play(const Cue& cue) override
    {
        std::string lit;
        for (int tile : board_.litTiles())
            lit += ' ' + std::to_string(tile);
        note(describe(cue) + " lit[" + lit + " ]");
    }
    void release() override { note("release"); }
    void silence() override { note("silence"); }

    std::vector<std::string> log;

private:
    void note(const std::string& what) { log.push_back(what + " @" + std::to_string(clock_.now().count())); }

    const VirtualClock& clock_;
    const FakeBoard& board_;
};

class SoundCuesTest : public ::testing::Test {
protected:
    void start(std::string_view name, int intervalMs, int baseLength)
    {
        game.configure(Difficulty{name, Millis{intervalMs}, baseLength});
        game.startGame();
    }
    // Runs the show to the player's turn; returns the tiles shown.
    std::vector<int> watchShow()
    {
        std::vector<int> shown;
        while (game.state().phase != Phase::Input && clock.fireNext())
            if (game.state().phase == Phase::ShowLit)
                shown.push_back(game.state().shownTile());
        return shown;
    }
    // Answers the round in full, whenever its show was watched from.
    void answerRound()
    {
        runUntil(Phase::Input);
        for (int step = 1; step <= game.state().roundLength(); ++step)
            game.checkClick(game.state().tileAt(step));
    }
    void runUntil(Phase phase)
    {
        while (game.state().phase != phase && clock.fireNext()) {
        }
        ASSERT_EQ(game.state().phase, phase);
    }
    std::vector<std::string> playsInLog() const
    {
        std::vector<std::string> plays;
        for (const std::string& entry : output.log)
            if (entry.find("lit[") != std::string::npos)
                plays.push_back(entry);
        return plays;
    }

    VirtualClock clock;
    FakeBoard board;
    LoggingOutput output{clock, board};
    SoundCues cues{output};
    Game game{clock, board.views(), cues, [] { return 0x12345678u; }};
};

TEST_F(SoundCuesTest, eachShownTileSoundsFromItsLightToItsDarkness)
{
    start("Лёгкий", 400, 2);
    output.log.clear();
    const std::vector<int> shown = watchShow();
    ASSERT_EQ(shown.size(), 2U);
    const std::string a = std::to_string(shown[0]);
    const std::string b = std::to_string(shown[1]);
    // Lit at 1000 + I and 1000 + 4I, each for 2I; the dark gaps are silent.
    const std::vector<std::string> expected{
        "release @1000",                      // the dark gap before the first tile
        std::string("held ") + a + " lit[ " + a + " ] @1400", //
        "release @2200",                      // tile 1 dark
        std::string("held ") + b + " lit[ " + b + " ] @2600", //
        "release @3400",                      // the last tile darkens into the player's turn
    };
    EXPECT_EQ(output.log, expected);
}

TEST_F(SoundCuesTest, aSecondBeforeTheShowTheOutputGetsReady)
{
    output.log.clear();
    start("Средний", 200, 3);
    ASSERT_FALSE(output.log.empty());
    EXPECT_EQ(output.log.front(), "prepare @0");
}

TEST_F(SoundCuesTest, pressesThatCountStrikeTheirTilesAndOthersAreSilent)
{
    start("Лёгкий", 400, 2);
    for (int tile = 1; tile <= 6; ++tile)
        game.checkClick(tile); // during the pause
    clock.advanceBy(Millis{1500});
    for (int tile = 1; tile <= 6; ++tile)
        game.checkClick(tile); // during the show
    runUntil(Phase::Input);
    const std::vector<std::string> showPlays = playsInLog();
    answerRound();

    std::vector<std::string> expected = showPlays;
    for (const int tile : {game.state().tileAt(1), game.state().tileAt(2)})
        expected.push_back(std::string("press ") + std::to_string(tile) + " lit[ ] @" +
                           std::to_string(clock.now().count()));
    EXPECT_EQ(playsInLog(), expected);
}

TEST_F(SoundCuesTest, wrongPressBuzzesInsteadOfItsTile)
{
    start("Лёгкий", 400, 2);
    const std::vector<int> shown = watchShow();
    game.checkClick(shown[0]);
    const int wrong = shown[1] % 6 + 1;
    game.checkClick(wrong);
    const std::vector<std::string> plays = playsInLog();
    ASSERT_GE(plays.size(), 2U);
    EXPECT_EQ(plays[plays.size() - 2], std::string("press ") + std::to_string(shown[0]) + " lit[ ] @3400");
    EXPECT_EQ(plays.back(), "error lit[ ] @3400");
    for (int tile = 1; tile <= 6; ++tile)
        game.checkClick(tile); // the game is over: no more sound
    EXPECT_EQ(playsInLog(), plays);
}

TEST_F(SoundCuesTest, theLongestRoundAnsweredEndsOnAFanfare)
{
    start("Нереальный", 100, 100);
    const std::vector<int> shown = watchShow();
    ASSERT_EQ(shown.size(), 100U);
    for (int tile : shown)
        game.checkClick(tile);
    const std::vector<std::string> plays = playsInLog();
    const std::string now = std::string(" lit[ ] @") + std::to_string(clock.now().count());
    ASSERT_GE(plays.size(), 2U);
    EXPECT_EQ(plays[plays.size() - 2], std::string("press ") + std::to_string(shown.back()) + now);
    EXPECT_EQ(plays.back(), std::string("fanfare") + now);
}

TEST_F(SoundCuesTest, muteInTheMiddleOfAToneSilencesItAndEverythingAfter)
{
    start("Лёгкий", 400, 3);
    runUntil(Phase::ShowLit);
    clock.advanceBy(Millis{300});
    output.log.clear();
    cues.setMuted(true);
    EXPECT_EQ(output.log, std::vector<std::string>{"silence @1700"});

    answerRound();
    runUntil(Phase::ShowLit);
    EXPECT_EQ(output.log, std::vector<std::string>{"silence @1700"}) << "muted: no call reaches the output";
}

TEST_F(SoundCuesTest, unmutingWaitsForTheNextTile)
{
    start("Лёгкий", 400, 3);
    cues.setMuted(true);
    runUntil(Phase::ShowLit);
    cues.setMuted(false);
    EXPECT_TRUE(playsInLog().empty()) << "the tile lit while muted stays silent";
    clock.fireNext(); // dark
    runUntil(Phase::ShowLit);
    const std::vector<std::string> plays = playsInLog();
    ASSERT_EQ(plays.size(), 1U);
    EXPECT_EQ(plays.front().rfind("held ", 0), 0U);
}

TEST_F(SoundCuesTest, stoppingOrRestartingMidToneEndsIt)
{
    start("Лёгкий", 400, 3);
    runUntil(Phase::ShowLit);
    output.log.clear();
    game.startGame();
    EXPECT_EQ(output.log, (std::vector<std::string>{"prepare @1400", "release @1400"}));
    runUntil(Phase::ShowLit);
    output.log.clear();
    game.stopGame();
    EXPECT_EQ(output.log, std::vector<std::string>{"silence @2800"});
}

} // namespace
} // namespace ostrel::audio
