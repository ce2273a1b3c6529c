#pragma once

#include <QAccessibleWidget>

namespace ostrel {

class DecorativeText;
class WebLink;

// A link: focusable by Tab, opened by its press action as by a click.
class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(WebLink* link);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
};

// Read as its name alone: a screen reader would otherwise spell out some
// eight hundred digits that are there only to be looked at.
class AccessibleDecoration final : public QAccessibleWidget {
public:
    explicit AccessibleDecoration(DecorativeText* text);

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

} // namespace ostrel
