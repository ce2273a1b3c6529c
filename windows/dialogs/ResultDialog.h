#pragma once

#include "game/Outcome.h"

#include <QDialog>
#include <QTimer>

#include <chrono>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ostrel {

// Reports the end of a game: rounds completed, difficulty, a bar out of 20,
// and the choice to leave it there or to play again. Its buttons stay locked
// for the first three seconds of every showing, so the clicks of a player
// still busy with the board cannot dismiss the result unseen.
class ResultDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{350, 144};
    static constexpr std::chrono::milliseconds kLock{3000};
    static constexpr int kBarMaximum = 20;

    // `lock` is how long the buttons stay locked; only tests shorten it.
    explicit ResultDialog(QWidget* parent, std::chrono::milliseconds lock = kLock);

    // Fills in the result and opens the dialog, modal to its window; returns at once.
    void present(int level, const QString& difficultyName, Outcome outcome);

signals:
    // "Попробовать ещё", or Enter once the lock is over; sent before the
    // dialog closes. "OK" and Esc only close it: the game is already over.
    void restartRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setButtonsEnabled(bool enabled);
    bool buttonsLocked() const;

    QLabel* picture_ = nullptr;
    QLabel* summary_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* restartButton_ = nullptr;
    QTimer unlockTimer_;
};

} // namespace ostrel
