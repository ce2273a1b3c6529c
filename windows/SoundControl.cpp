#include "windows/SoundControl.h"

#include "windows/GameEvents.h"
#include "windows/SoundSetting.h"

#include <QAction>

#include <cstdio>

namespace ostrel {

SoundControl::SoundControl(std::unique_ptr<audio::SoundOutput> output, QObject* parent)
    : QObject(parent), output_(std::move(output)), cues_(*output_)
{
    toggle_ = new QAction(QStringLiteral("Звук"), this);
    toggle_->setCheckable(true);
    toggle_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    toggle_->setShortcutContext(Qt::WindowShortcut);
    const bool enabled = loadSoundEnabled();
    toggle_->setChecked(enabled);
    cues_.setMuted(!enabled);
    connect(toggle_, &QAction::toggled, this, &SoundControl::setEnabled);
}

SoundControl::~SoundControl() = default;

void SoundControl::listenTo(const GameEvents& events)
{
    connect(&events, &GameEvents::phaseChanged, this,
            [this](Phase phase, int tile) { cues_.phaseChanged(phase, tile); }, Qt::DirectConnection);
    connect(&events, &GameEvents::pressCounted, this, [this](int tile) { cues_.pressCounted(tile); },
            Qt::DirectConnection);
    connect(&events, &GameEvents::gameOver, this, [this](Outcome outcome) { cues_.gameOver(outcome); },
            Qt::DirectConnection);
}

void SoundControl::setEnabled(bool enabled)
{
    cues_.setMuted(!enabled);
    if (!saveSoundEnabled(enabled) && !saveFailed_) {
        // The choice still holds for this run.
        saveFailed_ = true;
        std::fprintf(stderr, "ostrel2: the sound setting cannot be saved in the configuration folder\n");
    }
}

} // namespace ostrel
