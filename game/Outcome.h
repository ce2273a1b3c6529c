#pragma once

namespace ostrel {

enum class Outcome {
    Lost, // a wrong press
    Won,  // the longest round answered in full
};

} // namespace ostrel
