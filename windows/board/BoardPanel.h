#pragma once

#include "game/Board.h"
#include "game/Phase.h"
#include "windows/board/TileButton.h"

#include <QWidget>

#include <array>

namespace ostrel {

// The skinned panel holding the six tiles in two rows of three.
class BoardPanel final : public QWidget {
    Q_OBJECT

public:
    explicit BoardPanel(QWidget* parent);

    Board::Tiles views();
    TileButton* tile(int number) const; // 1..6

    // Tells assistive technology where the game stands, through the board's
    // accessible description: nothing on screen changes.
    void announcePhase(Phase phase);

signals:
    void tileClicked(int number);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<TileButton*, kTileCount> tiles_{};
};

} // namespace ostrel
