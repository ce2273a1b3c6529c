/*
 * Checks recorded scenario timelines after the fact, walking the entries from an index to the end.
 * One check follows the phase entries, remembers the tile that is lit, and compares the sound,
 * accessible text and screen entries around each phase with it. The other only looks for a sound.
 * The walk relies on the recorded order: the accessible reading directly follows its phase, and
 * the screen entry comes before a phase of a later moment.
 */
#include "support/Timeline.h"

#include "windows/board/TileButton.h"

#include <QTest>

#include <algorithm>

namespace ostrel::testing {

namespace {

using Kind = Happening::Kind;

// Whether the timeline holds `wanted` at the moment `at`.
template <class Match>
bool atMoment(const std::vector<Happening>& timeline, std::size_t from, TimePoint at, Match&& wanted)
{
    return std::any_of(timeline.begin() + static_cast<std::ptrdiff_t>(from), timeline.end(),
                       [&](const Happening& h) { return h.at == at && wanted(h); });
}

// The whole sound string must match, so "held 2" does not answer to "held".
bool isSound(const Happening& h, const std::string& sound)
{
    return h.kind == Kind::Sound && h.sound == sound;
}

} // namespace

void expectShowSeenAndHeard(const Scenario& scenario, std::size_t from, Millis litFor)
{
    const std::vector<Happening>& timeline = scenario.timeline();
    const QByteArray stretch = QByteArray::fromStdString(scenario.describe(from));
    // What assistive technology read right after the phase at `i` began.
    const auto readAfter = [&](std::size_t i) {
        // Only the very next entry counts. Anything else there gives a null string, which fails
        // both comparisons below.
        return i + 1 < timeline.size() && timeline[i + 1].kind == Kind::Accessible ? timeline[i + 1].text : QString();
    };
    // Which tile the pixels showed lit once the tick of the phase at `i` was
    // over (a tick can enter two phases: a tile's dark and the player's turn).
    const auto shownAfter = [&](std::size_t i) {
        // The walk passes phases with the same time and stops at a later one. If dark and input
        // are both entered at 600 ms, the screen entry after them still answers for the dark.
        for (std::size_t j = i + 1; j < timeline.size() && (timeline[j].kind != Kind::Phase || timeline[j].at == timeline[i].at); ++j)
            if (timeline[j].kind == Kind::Screen)
                return timeline[j].tile;
        // No screen entry differs from 0, which stands for no tile lit, so a missing picture fails
        // the dark check too.
        return -1;
    };
    int lit = 0;
    int held = 0;
    std::optional<Happening> litNow;
    for (std::size_t i = from; i < timeline.size(); ++i) {
        const Happening& h = timeline[i];
        held += h.kind == Kind::Sound && h.sound.starts_with("held ") ? 1 : 0;
        if (h.kind != Kind::Phase)
            continue;
        // This runs before the lit branch, so a lit phase straight after another must first pass
        // as the darkening of the earlier tile.
        if (litNow) {
            // Darkened by this phase: a gap, or the player's turn.
            QVERIFY2(h.at - litNow->at == litFor, "a tile was lit for the wrong time:\n" + stretch);
            QVERIFY2(atMoment(timeline, from, h.at, [](const Happening& s) { return isSound(s, "release"); }),
                     "a darkened tile's tone was not released then:\n" + stretch);
            const QString board = h.phase == Phase::Input ? QStringLiteral("Ваш ход") : QStringLiteral("Смотрите");
            QVERIFY2(readAfter(i) == "\"" + board + "\" checked:", "a darkened tile read wrong:\n" + stretch);
            if (h.phase == Phase::ShowDark)
                QVERIFY2(shownAfter(i) == 0, "a darkened tile still looked lit:\n" + stretch);
            litNow.reset();
        }
        if (h.phase == Phase::ShowLit) {
            ++lit;
            const std::string tone = "held " + std::to_string(h.tile);
            QVERIFY2(atMoment(timeline, from, h.at, [&](const Happening& s) { return isSound(s, tone); }),
                     "a lit tile's tone was not held then:\n" + stretch);
            QVERIFY2(readAfter(i) == "\"Смотрите\" checked: " + tileColourName(h.tile), "a lit tile read wrong:\n" + stretch);
            QVERIFY2(shownAfter(i) == h.tile, "a lit tile did not look lit:\n" + stretch);
            litNow = h;
        }
    }
    QVERIFY2(lit > 0, "no tile was shown:\n" + stretch);
    QVERIFY2(!litNow, "the stretch ended with a tile lit:\n" + stretch);
    // Each lit tile has already been matched to a tone, so equal totals rule out extras: 3 tiles
    // with 4 held tones fail.
    QVERIFY2(held == lit, "tones held for tiles not shown:\n" + stretch);
}

// An empty stretch, with `from` equal to the timeline's size, gives false.
bool heard(const Scenario& scenario, std::size_t from, const std::string& sound)
{
    const auto& timeline = scenario.timeline();
    return std::any_of(timeline.begin() + static_cast<std::ptrdiff_t>(from), timeline.end(),
                       [&](const Happening& h) { return isSound(h, sound); });
}

} // namespace ostrel::testing
