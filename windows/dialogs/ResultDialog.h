#pragma once

#include "game/ResultPresenter.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace ostrel {

// Reports the end of a game: rounds completed, difficulty, a bar out of 20,
// and the choice to stop or to play again. Its buttons stay locked for the
// first three seconds of every showing, so the clicks of a player still busy
// with the board cannot dismiss the result unseen.
class ResultDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{350, 144};
    static constexpr int kLockMs = 3000;
    static constexpr int kBarMaximum = 20;

    explicit ResultDialog(QWidget* parent);

    // Fills in the result and shows the dialog modally; returns once it is closed.
    void present(int level, const QString& difficultyName, Outcome outcome);

signals:
    void stopRequested();    // "OK", or Esc once the lock is over
    void restartRequested(); // "Попробовать ещё", or Enter once the lock is over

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
