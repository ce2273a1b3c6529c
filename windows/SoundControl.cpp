/*
 * Keeps the menu action, the saved setting and the muting of the cues in step: the constructor
 * loads the setting into the other two, then each toggle passes through setEnabled.
 */
#include "windows/SoundControl.h"

#include "audio/SoundCues.h"

#include <QAction>

#include <cstdio>

namespace ostrel {

SoundControl::SoundControl(audio::SoundCues& cues, QObject* parent)
    : QObject(parent), cues_(cues)
{
    toggle_ = new QAction(QStringLiteral("&Звук"), this);
    toggle_->setCheckable(true);
    toggle_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    toggle_->setShortcutContext(Qt::WindowShortcut);
    const bool enabled = setting_.load();
    toggle_->setChecked(enabled);
    cues_.setMuted(!enabled);
    // Connected after setChecked, so that restoring the saved choice does not write it back.
    connect(toggle_, &QAction::toggled, this, &SoundControl::setEnabled);
}

void SoundControl::setEnabled(bool enabled)
{
    cues_.setMuted(!enabled);
    // Every toggle tries to save; only the message is limited to once.
    if (!setting_.save(enabled) && !saveFailed_) {
        // The choice still holds for this run.
        saveFailed_ = true;
        std::fprintf(stderr, "ostrel2: the sound setting cannot be saved in the configuration folder\n");
    }
}

} // namespace ostrel
