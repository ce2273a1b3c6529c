#pragma once

#include <QPlainTextEdit>

namespace ostrel {

// A read-only text that is there to be looked at, not read: the mouse may
// select and copy it, Tab passes it by, and assistive technology hears its
// accessible name instead of its content.
class DecorativeText final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit DecorativeText(QWidget* parent);
};

} // namespace ostrel
