#include "windows/board/BoardPanel.h"

#include "windows/skin/BoardPainters.h"

#include <QAccessible>
#include <QPainter>

namespace ostrel {

namespace {

// What a player who cannot see the board needs to hear: when to watch and
// when to answer. Which tile lights is told by the tile itself.
QString announcement(Phase phase)
{
    switch (phase) {
    case Phase::Pause:
    case Phase::ShowLit:
    case Phase::ShowDark:
        return QStringLiteral("Смотрите");
    case Phase::Input:
        return QStringLiteral("Ваш ход");
    case Phase::Over:
        return QStringLiteral("Игра окончена");
    case Phase::Idle:
        break;
    }
    return {};
}

} // namespace

BoardPanel::BoardPanel(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Игровое поле"));
    for (int i = 0; i < kTileCount; ++i) {
        auto* tile = new TileButton(i + 1, this);
        tile->move(1 + TileButton::kSize * (i % 3), 1 + TileButton::kSize * (i / 3));
        connect(tile, &TileButton::clicked, this, [this, number = i + 1] { emit tileClicked(number); });
        tiles_[static_cast<std::size_t>(i)] = tile;
    }
}

TileButton* BoardPanel::tile(int number) const
{
    return number >= 1 && number <= kTileCount ? tiles_[static_cast<std::size_t>(number - 1)] : nullptr;
}

void BoardPanel::draw(const BoardLook& board)
{
    // The faces first, each painted at once, then what waits for the next paint.
    for (TileButton* tile : tiles_) {
        if (tile->number() != board.litTile)
            tile->setLit(false);
    }
    for (TileButton* tile : tiles_) {
        tile->setLook(board.look);
        tile->setEnabled(board.enabled);
    }
    if (TileButton* lit = tile(board.litTile))
        lit->setLit(true);
}

void BoardPanel::prepareLitFaces()
{
    for (TileButton* tile : tiles_)
        tile->prepareLitFace();
}

void BoardPanel::announce(Phase phase)
{
    // Lit reads as checked and in the tile's description.
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        TileButton* tile = tiles_[i];
        if (tile->isLit() == announcedLit_[i])
            continue;
        announcedLit_[i] = tile->isLit();
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent stateChange(tile, changed);
        QAccessible::updateAccessibility(&stateChange);
        QAccessibleEvent described(tile, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    // Every show is announced, also one that follows another at once (a
    // new game started during a show); otherwise only a change is.
    const QString text = announcement(phase);
    if (text != accessibleDescription()) {
        setAccessibleDescription(text); // which tells assistive technology itself
    } else if (phase == Phase::Pause) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void BoardPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint::board(painter, rect());
}

} // namespace ostrel
