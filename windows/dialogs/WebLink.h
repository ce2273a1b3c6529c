#pragma once

#include <QAbstractButton>

namespace ostrel {

// A line of blue text in the bottom right corner of its rectangle that acts
// as a hyperlink: it turns the window-text colour under the mouse, and
// clicks like a button, on a left click released over it, or on Space or
// Enter once Tab has brought the focus to it. It never opens anything
// itself, so whoever owns it decides what a click may do.
class WebLink final : public QAbstractButton {
    Q_OBJECT

public:
    explicit WebLink(const QString& text, QWidget* parent);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHovered(bool hovered);
};

} // namespace ostrel
