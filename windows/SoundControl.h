#pragma once

#include "audio/SoundCues.h"
#include "audio/SoundOutput.h"

#include <QObject>

#include <memory>

class QAction;

namespace ostrel {

class GameEvents;

// The game's sound on the windows side: the checkable "Звук" menu item
// (Ctrl+M), the player's choice remembered in the user's settings, and the
// cues that follow the board.
class SoundControl final : public QObject {
    Q_OBJECT

public:
    SoundControl(std::unique_ptr<audio::SoundOutput> output, QObject* parent);
    ~SoundControl() override;

    // Follows the game from now on, in the very tick each event is sent.
    void listenTo(const GameEvents& events);

    QAction* toggleAction() const { return toggle_; }

private:
    void setEnabled(bool enabled);

    std::unique_ptr<audio::SoundOutput> output_;
    audio::SoundCues cues_;
    QAction* toggle_ = nullptr;
    bool saveFailed_ = false;
};

} // namespace ostrel
