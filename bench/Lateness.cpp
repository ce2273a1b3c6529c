/*
 * Compares the changes seen in a round with a timeline computed from its interval. latenessOf
 * checks the count first, then the order of each change as it subtracts the nominal time.
 * shownTiles checks nothing itself.
 */
#include "bench/Lateness.h"

#include <sstream>

namespace ostrel::bench {

namespace {

constexpr std::chrono::milliseconds kPause{1000};

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

// At an interval of 100 ms, tile 1 lights at 1000 + 300 - 200 = 1100 and goes dark at 1300, and
// tile 2 lights at 1400: two intervals lit, one dark.
std::chrono::milliseconds nominalLit(std::chrono::milliseconds interval, int step)
{
    return kPause + 3 * interval * step - 2 * interval;
}

std::chrono::milliseconds nominalDark(std::chrono::milliseconds interval, int step)
{
    return kPause + 3 * interval * step;
}

std::vector<Lateness> latenessOf(const RoundRecord& round)
{
    const std::size_t expected = 2 * static_cast<std::size_t>(round.length);
    if (round.seen.size() != expected) {
        std::ostringstream message;
        message << "saw " << round.seen.size() << " tile changes, expected " << expected << " for a round of "
                << round.length << " at " << round.interval.count() << " ms";
        throw xdriver::DriverError(message.str());
    }
    std::vector<Lateness> result;
    result.reserve(expected);
    for (std::size_t i = 0; i < expected; ++i) {
        const Transition& change = round.seen[i];
        const bool shouldLight = i % 2 == 0;
        // Changes 0 and 1 belong to step 1, 2 and 3 to step 2; the even one lights the tile.
        const int step = static_cast<int>(i / 2) + 1;
        // Index i - 1 is read only for an odd i, so never before the start.
        if (change.lit != shouldLight || (!shouldLight && change.tile != round.seen[i - 1].tile)) {
            std::ostringstream message;
            message << "change " << i + 1 << " of the round: tile " << change.tile
                    << (change.lit ? " lit" : " went dark") << " out of turn";
            throw xdriver::DriverError(message.str());
        }
        const auto nominal = shouldLight ? nominalLit(round.interval, step) : nominalDark(round.interval, step);
        // Negative when the change came before its nominal time.
        result.push_back({step, change.lit, millisecondsBetween(round.origin + nominal, change.at)});
    }
    return result;
}

std::vector<int> shownTiles(const RoundRecord& round)
{
    std::vector<int> tiles;
    for (const Transition& change : round.seen)
        if (change.lit)
            tiles.push_back(change.tile);
    return tiles;
}

} // namespace ostrel::bench
