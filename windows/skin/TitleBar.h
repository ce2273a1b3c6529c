#pragma once

#include "windows/skin/WindowFrame.h"

#include <QWidget>

class QAbstractButton;

namespace ostrel {

// The caption strip of a skinned window: the window's title and the caption
// boxes at its right end. The main window's strip shows its icon, the title
// followed by a navy "II", and a minimize and a close box; a tool window's is
// lower and has the title and a close box only. Dragging the strip moves the
// window through the platform's own move, on X11 and Wayland alike.
class TitleBar final : public QWidget {
    Q_OBJECT

public:
    TitleBar(WindowFrame::Kind kind, QWidget& window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    WindowFrame::Kind kind_;
    QWidget& window_;
    QAbstractButton* minimize_ = nullptr;
    QAbstractButton* close_;
};

} // namespace ostrel
