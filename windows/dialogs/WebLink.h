#pragma once

#include <QLabel>

namespace ostrel {

// A line of blue text that acts as a hyperlink: it turns the window-text
// colour under the mouse and reports a left click released over it, or Enter
// or Space once Tab has brought the focus to it. It never opens anything
// itself, so whoever owns it decides what a click may do.
class WebLink final : public QLabel {
    Q_OBJECT

public:
    explicit WebLink(const QString& text, QWidget* parent);

    // Reports the link as clicked.
    void activate();

signals:
    void activated();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setHovered(bool hovered);

    bool pressed_ = false;
};

} // namespace ostrel
