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
    int lastLevel_ = 0;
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
    lastLevel_ = 0;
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
    if (listener.outcomes.size() > resultsSeen_) {
        ++resultsSeen_;
        onResult();
        return;
    }
    const int roll = pick(0, 99);
    if (roll < 30) {
        // Mostly the right tile, so rounds grow long enough to matter.
        const GameState& s = game.state();
        const int tile = pick(0, 9) < 8 ? s.tileAt(s.answered + 1) : pick(-1, 8);
        note("click " + std::to_string(tile));
        game.checkClick(tile);
        if (listener.outcomes.size() > resultsSeen_)
            running_ = false;
    } else if (roll < 32) {
        const Difficulty& d = kDifficulties[static_cast<std::size_t>(pick(0, 2))];
        const int baseLength = pick(0, 9) == 0 ? pick(90, 100) : d.baseLength;
        note("new game " + std::string(d.name) + " base " + std::to_string(baseLength));
        game.configure({d.name, d.showInterval, baseLength});
        startGame();
    } else if (roll < 33) {
        note("restart");
        startGame();
    } else if (roll < 34) {
        note("stop");
        game.stopGame();
        running_ = false;
    } else if (roll < 67) {
        const Millis by{pick(0, 1500)};
        note("advance " + std::to_string(by.count()));
        clock.advanceBy(by);
    } else {
        note("next tick");
        clock.fireNext();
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
    const GameState& s = game.state();
    const RoundTimers& t = game.timers();
    const int enabled = int{t.waitStarting.isEnabled()} + int{t.startShow.isEnabled()} + int{t.stopShow.isEnabled()};
    const auto lit = board.litTiles();
    const auto fail = [this](const std::string& what) { FAIL() << report(what); };

    if (enabled > 1)
        return fail("more than one round timer enabled");
    if (lit.size() > 1)
        return fail("two tiles lit at once");
    if (!lit.empty() && !t.stopShow.isEnabled())
        return fail("a tile is lit outside the show");
    if (!board.allLook(Look::Input) && !board.allLook(Look::Passive))
        return fail("tiles wear different looks");
    if (board.allLook(Look::Input) != (s.phase == Phase::Input))
        return fail("input look does not match the player's turn");
    if (t.waitStarting.isEnabled() != (s.phase == Phase::Pause) || t.startShow.isEnabled() != (s.phase == Phase::ShowDark) ||
        t.stopShow.isEnabled() != (s.phase == Phase::ShowLit))
        return fail("the running timer does not match the phase");
    if (running_ == (s.phase == Phase::Idle || s.phase == Phase::Over))
        return fail("phase does not match whether a game runs");
    if (listener.lastPhase != s.phase || listener.lastTile != s.shownTile())
        return fail("the listener did not hear the latest phase");
    listener.events.clear(); // a million events' worth would only take memory
    if (!board.allEnabled(running_))
        return fail(running_ ? "tiles disabled during a game" : "tiles enabled while idle or over");
    if (s.shown < 0 || s.shown > s.roundLength() || s.answered < 0 || s.answered > s.roundLength())
        return fail("step count outside the round");
    if (s.roundLength() > kMaxRoundLength)
        return fail("round longer than the sequence");
    const int filled = s.phase == Phase::Input ? s.roundLength() : (t.stopShow.isEnabled() ? s.shown : 0);
    for (int step = 1; step <= filled; ++step)
        if (s.tileAt(step) < 1 || s.tileAt(step) > kTileCount)
            return fail("sequence entry " + std::to_string(step) + " is not a tile");
    if (running_ && s.level < lastLevel_)
        return fail("level fell during a game");
    lastLevel_ = s.level;
}

TEST_F(Monkey, MillionRandomEventsKeepEveryInvariant)
{
    for (int i = 0; i < kEvents; ++i) {
        step();
        check();
        if (HasFatalFailure())
            return;
    }
    EXPECT_FALSE(listener.outcomes.empty()); // games really ended along the way
}

} // namespace
} // namespace ostrel::testing
