#pragma once

#include "game/GameListener.h"

#include <QObject>

namespace ostrel {

// The game core's news as Qt signals, for everything on the windows side that
// follows the game: the Result dialog, the sound, the accessibility. Each
// signal is the listener call itself, so a direct connection runs in the
// very tick that changed the board.
class GameEvents final : public QObject, public GameListener {
    Q_OBJECT

public:
    explicit GameEvents(QObject* parent) : QObject(parent) {}

signals:
    void phaseChanged(ostrel::Phase phase, int tile) override;
    void pressCounted(int tile) override;
    void gameOver(ostrel::Outcome outcome) override;
};

} // namespace ostrel
