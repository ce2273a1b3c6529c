// The sound follows the board on the virtual clock: the real game core, a
// listener that keeps the board and then sounds it, as the main window does,
// and an output that writes down every call with the time.
#include "audio/SoundCues.h"
#include "game/Game.h"
#include "support/FakeListener.h"
#include "support/VirtualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel::audio {
namespace {

using testing::FakeListener;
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
    LoggingOutput(const VirtualClock& clock, const FakeListener& board) : clock_(clock), board_(board) {}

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
    const FakeListener& board_;
};

// The board first, then the sound.
class BoardThenSound final : public FakeListener {
public:
    explicit BoardThenSound(SoundCues& cues) : cues_(cues) {}

    void phaseChanged(Phase phase, int tile, const BoardLook& board) override
    {
        FakeListener::phaseChanged(phase, tile, board);
        cues_.phaseChanged(phase, tile);
    }
    void pressCounted(int tile) override
    {
        FakeListener::pressCounted(tile);
        cues_.pressCounted(tile);
    }
    void gameOver(const GameResult& result) override
    {
        FakeListener::gameOver(result);
        cues_.gameOver(result.outcome);
    }

private:
    SoundCues& cues_;
};

class SoundCuesTest : public ::testing::Test {
protected:
    void start(int intervalMs, int baseLength)
    {
        game.configure(Difficulty{Millis{intervalMs}, baseLength});
        game.startGame();
    }
    // Runs the show to the player's turn; returns the tiles shown.
    std::vector<int> watchShow()
    {
        std::vector<int> shown;
        while (listener.phase != Phase::Input && clock.fireNext())
            if (listener.phase == Phase::ShowLit)
                shown.push_back(listener.tile);
        return shown;
    }
    // Answers the round in full, whenever its show was watched from.
    void answerRound()
    {
        runUntil(Phase::Input);
        for (const int tile : std::vector<int>(listener.roundShown))
            game.checkClick(tile);
    }
    void runUntil(Phase phase)
    {
        while (listener.phase != phase && clock.fireNext()) {
        }
        ASSERT_EQ(listener.phase, phase);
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
    BoardThenSound listener{cues};
    LoggingOutput output{clock, listener};
    SoundCues cues{output};
    Game game{clock, listener, [] { return 0x12345678u; }};
};

TEST_F(SoundCuesTest, eachShownTileSoundsFromItsLightToItsDarkness)
{
    start(400, 2);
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
    start(200, 3);
    ASSERT_FALSE(output.log.empty());
    EXPECT_EQ(output.log.front(), "prepare @0");
}

TEST_F(SoundCuesTest, pressesThatCountStrikeTheirTilesAndOthersAreSilent)
{
    start(400, 2);
    for (int tile = 1; tile <= 6; ++tile)
        game.checkClick(tile); // during the pause
    clock.advanceBy(Millis{1500});
    for (int tile = 1; tile <= 6; ++tile)
        game.checkClick(tile); // during the show
    runUntil(Phase::Input);
    const std::vector<std::string> showPlays = playsInLog();
    const std::vector<int> shown = listener.roundShown;
    answerRound();

    std::vector<std::string> expected = showPlays;
    for (const int tile : shown)
        expected.push_back(std::string("press ") + std::to_string(tile) + " lit[ ] @" +
                           std::to_string(clock.now().count()));
    EXPECT_EQ(playsInLog(), expected);
}

TEST_F(SoundCuesTest, wrongPressBuzzesInsteadOfItsTile)
{
    start(400, 2);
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
    start(100, 100);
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
    start(400, 3);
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
    start(400, 3);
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

TEST_F(SoundCuesTest, restartingMidToneEndsIt)
{
    start(400, 3);
    runUntil(Phase::ShowLit);
    output.log.clear();
    game.startGame();
    EXPECT_EQ(output.log, (std::vector<std::string>{"prepare @1400", "release @1400"}));
}

} // namespace
} // namespace ostrel::audio
