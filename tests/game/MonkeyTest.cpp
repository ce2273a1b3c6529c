/*
 * Plays random clicks, restarts, new games and clock moves against the game while keeping a small
 * model of its own: whether a game runs, the base length and the rounds answered. Each step
 * performs one event and updates the model, then check compares the listener's phase and board
 * with it. A failure prints the seed and the latest events so the run can be repeated.
 */
#include "GameFixture.h"

#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

namespace ostrel::testing {
namespace {

using namespace std::chrono_literals;

// A million random events against the core on the virtual clock, checking
// after each one that the game is in a state a player could make sense of.
class Monkey : public GameFixture {
protected:
    static constexpr int kEvents = 1'000'000;
    static constexpr std::size_t kTraceLength = 40;

    Monkey()
    {
        if (const char* fromEnv = std::getenv("OSTREL_MONKEY_SEED"))
            monkeySeed_ = static_cast<std::uint64_t>(std::strtoull(fromEnv, nullptr, 0));
        rng_.seed(monkeySeed_);
    }

    void step();
    void check();
    std::string report(const std::string& what) const;

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    void note(std::string event);
    void onResult();
    void startGame();

    std::uint64_t monkeySeed_ = 20261230;
    std::mt19937_64 rng_;
    std::deque<std::string> trace_;
    bool running_ = false;
    // Starts true so that check passes before the first single tick; only the "next tick" event
    // updates it.
    bool tickHeard_ = true;
    int baseLength_ = 1; // until a difficulty is chosen
    int level_ = 0;      // rounds answered in full in this game
    std::size_t resultsSeen_ = 0;
};

void Monkey::note(std::string event)
{
    trace_.push_back(std::to_string(clock.now().count()) + "ms " + std::move(event));
    if (trace_.size() > kTraceLength)
        trace_.pop_front();
}

void Monkey::startGame()
{
    game.startGame();
    running_ = true;
    level_ = 0;
}

// What the player does in the result dialog, which holds the board until it
// closes: close it, OK, or play again.
void Monkey::onResult()
{
    switch (pick(0, 2)) {
    case 0: note("result closed"); break;
    case 1: note("result OK"); break;
    default: note("result restart"); startGame(); break;
    }
}

void Monkey::step()
{
    // An unanswered result blocks all other events, as the dialog would: this step only deals with
    // it. Closing or OK leaves running_ false until a later event starts a game.
    if (listener.results.size() > resultsSeen_) {
        ++resultsSeen_;
        onResult();
        return;
    }
    const int roll = pick(0, 99);
    if (roll < 30) {
        // Mostly the right tile, so rounds grow long enough to matter.
        const std::size_t next = listener.roundPressed.size();
        const bool known = listener.phase == Phase::Input && next < listener.roundShown.size();
        // In the player's turn 8 picks in 10 take the expected tile. The rest draw from -1 to 8,
        // which includes the invalid numbers -1, 0, 7 and 8 and may still hit the right one.
        const int tile = known && pick(0, 9) < 8 ? listener.roundShown[next] : pick(-1, 8);
        const bool wasInput = listener.phase == Phase::Input;
        note("click " + std::to_string(tile));
        game.checkClick(tile);
        // A finished round normally moves from Input to Pause. The winning round goes to Over
        // instead, so it is counted below from the outcome.
        if (wasInput && listener.phase == Phase::Pause)
            ++level_;
        if (listener.results.size() > resultsSeen_) {
            running_ = false;
            const GameResult& result = listener.results.back();
            if (result.outcome == Outcome::Won)
                ++level_;
            if (result.level != level_)
                FAIL() << report("the result's level is not the rounds answered");
        }
    } else if (roll < 32) {
        const Difficulty& d = kDifficulties[static_cast<std::size_t>(pick(0, 2))];
        // One new game in ten gets a base length of 90 to 100 in place of the difficulty's own. It
        // is remembered because check derives the expected round length from it, also after a
        // plain restart.
        baseLength_ = pick(0, 9) == 0 ? pick(90, 100) : d.baseLength;
        note("new game " + std::to_string(d.showInterval.count()) + " ms base " + std::to_string(baseLength_));
        game.configure({d.showInterval, baseLength_});
        startGame();
    } else if (roll < 33) {
        note("restart");
        startGame();
    } else if (roll < 67) {
        const Millis by{pick(0, 1500)};
        note("advance " + std::to_string(by.count()));
        clock.advanceBy(by);
    } else {
        note("next tick");
        const std::size_t heard = listener.events.size();
        // With nothing pending there is no tick to hear, which counts as fine; a tick that fired
        // must have added at least one event.
        tickHeard_ = !clock.fireNext() || listener.events.size() > heard;
    }
}

std::string Monkey::report(const std::string& what) const
{
    std::ostringstream out;
    out << what << "\nmonkey seed " << monkeySeed_ << " (rerun with OSTREL_MONKEY_SEED=" << monkeySeed_
        << ")\nlast events:\n";
    for (const std::string& event : trace_)
        out << "  " << event << '\n';
    return out.str();
}

void Monkey::check()
{
    const Phase phase = listener.phase;
    const BoardLook& board = listener.board;
    const bool timed = phase == Phase::Pause || phase == Phase::ShowDark || phase == Phase::ShowLit;
    const auto roundLength = static_cast<std::size_t>(baseLength_ + level_);
    // FAIL returns only from this lambda, so each caller writes "return fail(...)" to leave check
    // as well.
    const auto fail = [this](const std::string& what) { FAIL() << report(what); };

    if (clock.pending() > 1)
        return fail("more than one round timer enabled");
    // Input waits for the player, and Idle and Over wait for a new game, so none of them may have
    // a timer pending.
    if ((clock.pending() == 1) != timed)
        return fail("a round timer runs outside the pause and the show, or none runs in them");
    if (!tickHeard_)
        return fail("a timer ticked without changing the phase");
    if ((board.litTile != 0) != (phase == Phase::ShowLit))
        return fail("a tile is lit outside the show, or none is lit in it");
    if (board.litTile < 0 || board.litTile > kTileCount)
        return fail("the lit tile " + std::to_string(board.litTile) + " is not a tile");
    if ((board.look == TileLook::Input) != (phase == Phase::Input))
        return fail("input look does not match the player's turn");
    if (running_ == (phase == Phase::Idle || phase == Phase::Over))
        return fail("phase does not match whether a game runs");
    listener.events.clear(); // a million events' worth would only take memory
    if (board.enabled != running_)
        return fail(running_ ? "tiles disabled during a game" : "tiles enabled while idle or over");
    if (running_ && (listener.roundShown.size() > roundLength || listener.roundPressed.size() > roundLength))
        return fail("step count outside the round");
    if (phase == Phase::Input && listener.roundShown.size() != roundLength)
        return fail("the player's turn began before the round was shown in full");
    // Tested only while a game runs: a win also counts its last round, which puts base plus level
    // one above kMaxRoundLength.
    if (running_ && roundLength > static_cast<std::size_t>(kMaxRoundLength))
        return fail("round longer than the sequence");
}

TEST_F(Monkey, MillionRandomEventsKeepEveryInvariant)
{
    for (int i = 0; i < kEvents; ++i) {
        step();
        check();
        // A fatal failure inside step or check ends only that function, so the loop has to stop
        // itself.
        if (HasFatalFailure())
            return;
    }
    EXPECT_FALSE(listener.results.empty()); // games really ended along the way
}

} // namespace
} // namespace ostrel::testing
