#include "windows/board/AccessibleTile.h"

#include "windows/board/TileButton.h"
#include "windows/board/TileKeys.h"

namespace ostrel {

namespace {

QStringList keysOf(int number)
{
    QStringList keys;
    for (const TileKey& key : tileKeys()) {
        if (key.tile == number)
            keys.append(key.key.toString(QKeySequence::NativeText));
    }
    return keys;
}

} // namespace

AccessibleTile::AccessibleTile(TileButton* tile) : QAccessibleWidget(tile, QAccessible::Button)
{
}

TileButton* AccessibleTile::tile() const
{
    return static_cast<TileButton*>(widget());
}

QString AccessibleTile::text(QAccessible::Text t) const
{
    if (t != QAccessible::Description)
        return QAccessibleWidget::text(t);
    // The first of the tile's keys is the letter, as the player reads it: "Q".
    const QString key = keysOf(tile()->number()).value(0);
    return tile()->isLit() ? QStringLiteral("Горит, клавиша %1").arg(key) : QStringLiteral("Клавиша %1").arg(key);
}

QAccessible::State AccessibleTile::state() const
{
    // Checked is the one state Qt's AT-SPI bridge sends with its new value,
    // so a listener that reads the event late still knows which way it went.
    QAccessible::State state = QAccessibleWidget::state();
    state.checked = tile()->isLit();
    return state;
}

QStringList AccessibleTile::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleTile::doAction(const QString& actionName)
{
    // At once rather than animated: two quick presses of one tile are two
    // answers, as two key presses are.
    if (actionName == pressAction())
        tile()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleTile::keyBindingsForAction(const QString& actionName) const
{
    return actionName == pressAction() ? keysOf(tile()->number()) : QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace ostrel
