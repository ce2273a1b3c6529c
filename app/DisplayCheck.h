#pragma once

#include <optional>
#include <string>

namespace ostrel {

// Why no window could be opened, if that is so: Qt would abort with a core
// dump where a player deserves one clear line.
std::optional<std::string> displayProblem();

} // namespace ostrel
