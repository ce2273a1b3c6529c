/*
 * Passes each game event to the board, the sound, the speech and the Result. The relay keeps
 * references to the first three, so they must outlive it, while the Result is fetched through a
 * callable.
 */
#include "windows/GameRelay.h"

#include "audio/SoundCues.h"
#include "windows/ScreenReaderAnnouncer.h"
#include "windows/board/GameNarration.h"
#include "windows/board/BoardPanel.h"
#include "windows/dialogs/DifficultyName.h"
#include "windows/dialogs/ResultDialog.h"

#include <utility>

namespace ostrel {

GameRelay::GameRelay(BoardPanel& board, audio::SoundCues& sound, Speech speech, ResultSource result)
    : board_(board), sound_(sound), speech_(speech), result_(std::move(result))
{
}

void GameRelay::phaseChanged(Phase phase, int tile, const BoardLook& board)
{
    board_.draw(board);
    sound_.phaseChanged(phase, tile);
    board_.announce(phase);
    // Cleared before this phase's own text is announced below, so that only what was left from
    // earlier is dropped.
    if (phase == Phase::Pause)
        speech_.announcer.dropWaiting(); // a new show
    if (const QString text = speech_.narration.onPhase(phase, tile); !text.isEmpty())
        speech_.announcer.announce(text);
}

void GameRelay::pressCounted(int tile)
{
    sound_.pressCounted(tile);
}

void GameRelay::gameOver(const GameResult& result)
{
    // The end sounds as the Result opens.
    sound_.gameOver(result.outcome);
    // Calling the source may build the dialog, so it is called here and not in the constructor.
    result_().present(result.level, difficultyName(result.difficulty), result.outcome);
}

} // namespace ostrel
