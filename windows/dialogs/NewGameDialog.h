#pragma once

#include "game/Difficulty.h"

#include <QDialog>

class QButtonGroup;
class QPushButton;

namespace ostrel {

// Lets the player pick a difficulty and start a game with it. The dialog is
// made once and reused, so the last choice is still checked next time.
class NewGameDialog final : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{138, 128};

    explicit NewGameDialog(QWidget* parent);

signals:
    // "Старт" was pressed with this row of the difficulty table checked;
    // sent before the dialog closes.
    void startRequested(const ostrel::Difficulty& difficulty);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void start();

    QButtonGroup* choices_ = nullptr;
    QPushButton* startButton_ = nullptr;
};

} // namespace ostrel
