#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace ostrel::testing {

// One sound of a stretch of samples: from its first audible frame to its
// last, with silence or the stretch's edge on either side.
struct Sound {
    std::size_t begin = 0; // first audible frame
    std::size_t end = 0;   // one past the last audible frame
    bool ended = true;     // false: it may go on past the stretch
};

// How long a silence must last to part two sounds. A busy machine can
// starve the game's sound thread and leave holes of tens of milliseconds in
// a tone, while the shortest silence the game itself leaves between two
// sounds is the show's dark interval less a tone's release, 370 ms or more.
inline constexpr double kSilenceBetweenSounds = 0.15; // seconds

// The sounds of `samples`, in order. Louder than `audible` is sound; a
// silence between two sounds lasts at least `gap` frames, so that the
// quiet moments around a tone's own zero crossings split nothing.
std::vector<Sound> soundsIn(std::span<const float> samples, double audible, std::size_t gap);

} // namespace ostrel::testing
