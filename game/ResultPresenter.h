#pragma once

namespace ostrel {

enum class Outcome {
    Lost, // a wrong click
    Won,  // the longest round answered in full
};

// Shows the end of a game. The call returns only once the player has closed
// the result; meanwhile the owner may start or stop a game.
class ResultPresenter {
public:
    virtual ~ResultPresenter() = default;
    virtual void showResult(Outcome outcome) = 0;
};

} // namespace ostrel
