#pragma once

#include <QAccessibleWidget>

namespace ostrel {

class TileButton;

// What assistive technology sees of a tile: a push button named by its
// colour, described by its key, checked while it is lit, pressed by the
// "Press" action like a click.
class AccessibleTile final : public QAccessibleWidget {
public:
    explicit AccessibleTile(TileButton* tile);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TileButton* tile() const;
};

} // namespace ostrel
