#pragma once

#include "game/BoardLook.h"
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

    TileButton* tile(int number) const; // 1..6

    // Draws the tiles as the game has them now.
    void draw(const BoardLook& board);
    // Readies every tile's lit face; called before a game, never during a show.
    void prepareLitFaces();
    // Tells assistive technology what changed since the last call: the
    // tiles that lit or went dark, then where the game stands, through the
    // board's accessible description. Nothing on screen changes.
    void announce(Phase phase);

signals:
    void tileClicked(int number);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<TileButton*, kTileCount> tiles_{};
    std::array<bool, kTileCount> announcedLit_{};
};

} // namespace ostrel
