#pragma once

#include "windows/SoundSetting.h"

#include <QObject>

class QAction;

namespace ostrel {

namespace audio {
class SoundCues;
}

// The player's choice of sound: the checkable "Звук" menu item (Ctrl+M),
// remembered in the user's settings, which mutes or unmutes the game's cues.
class SoundControl final : public QObject {
    Q_OBJECT

public:
    // The cues outlive the control.
    SoundControl(audio::SoundCues& cues, QObject* parent);

    QAction* toggleAction() const { return toggle_; }

private:
    void setEnabled(bool enabled);

    audio::SoundCues& cues_;
    SoundSetting setting_;
    QAction* toggle_ = nullptr;
    bool saveFailed_ = false;
};

} // namespace ostrel
