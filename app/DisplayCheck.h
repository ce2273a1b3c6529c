#pragma once

#include <optional>
#include <string>

namespace ostrel {

// Which display the program can open, found out before Qt starts: Qt aborts
// with a core dump when none of its platforms can be reached, where a player
// deserves one clear line, and warns about each platform that fails before
// one works.
struct DisplayChoice {
    std::optional<std::string> problem; // why no window can be opened, if so
    std::string platform;               // a platform to pin because Qt's first pick would fail
};

DisplayChoice chooseDisplay();

} // namespace ostrel
