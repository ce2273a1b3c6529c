#include "windows/board/BoardPanel.h"

#include "windows/skin/BoardPainters.h"

#include <QPainter>

namespace ostrel {

BoardPanel::BoardPanel(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Игровое поле"));
    for (int i = 0; i < kTileCount; ++i) {
        auto* tile = new TileButton(i + 1, this);
        tile->move(1 + 200 * (i % 3), 1 + 200 * (i / 3));
        connect(tile, &TileButton::clicked, this, [this, number = i + 1] { emit tileClicked(number); });
        tiles_[static_cast<std::size_t>(i)] = tile;
    }
}

Board::Tiles BoardPanel::views()
{
    Board::Tiles views{};
    std::copy(tiles_.begin(), tiles_.end(), views.begin());
    return views;
}

TileButton* BoardPanel::tile(int number) const
{
    return number >= 1 && number <= kTileCount ? tiles_[static_cast<std::size_t>(number - 1)] : nullptr;
}

void BoardPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint::board(painter, rect());
}

} // namespace ostrel
