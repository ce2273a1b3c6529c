#pragma once

#include "game/Board.h"

#include <array>
#include <string>
#include <vector>

namespace ostrel::testing {

// A tile that remembers what it shows and writes every change to a shared log.
class FakeTile final : public TileView {
public:
    FakeTile(int number, std::vector<std::string>& log) : number_(number), log_(log) {}

    void setFace(Face face) override;
    void setLook(Look look) override;
    void setEnabled(bool enabled) override;

    Face face = Face::Unlit;
    Look look = Look::Passive;
    bool enabled = true;

private:
    int number_;
    std::vector<std::string>& log_;
};

// Six fake tiles and the board's view of them.
struct FakeBoard {
    FakeBoard();

    Board::Tiles views();
    // Numbers (1..6) of the tiles showing the lit face.
    std::vector<int> litTiles() const;
    bool allLook(Look look) const;
    bool allEnabled(bool enabled) const;

    std::vector<std::string> log;
    std::array<FakeTile, kTileCount> tiles;
};

} // namespace ostrel::testing
