#pragma once

#include <QMargins>
#include <QSize>
#include <QWidget>

class QAbstractButton;
class QDialog;

namespace ostrel {

// The whole outside of a skinned window: a thin steel border with the
// caption strip along the top and one client widget inside. It covers a
// frameless top-level (see windowFlags()), which measures outerSize(client)
// and gives the client exactly that size. The game's window wears the main
// frame: its icon, its title followed by a navy "II", a minimize and a close
// box. The dialogs wear the tool frame, lower, with the title and a close box
// only, so they look the same under every window manager and compositor.
// Dragging the caption moves the window, and a resizable window's edges
// resize it, through the platform's own move and resize.
class WindowFrame final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Main, Tool };

    // `window` is the top-level the frame fills.
    WindowFrame(Kind kind, QWidget* client, QWidget& window);

    // Flags for the top-level of the main frame: no system decoration, but
    // still a normal window the window manager can minimize and close.
    static Qt::WindowFlags windowFlags();
    // The same for a dialog, which the window manager may close. A dialog,
    // not a tool window: some window managers never focus a tool window,
    // nor let it be moved.
    static Qt::WindowFlags dialogFlags();
    // Puts the tool frame around a new, empty client of `dialog` and returns
    // the client, where the dialog's controls go. The dialog's contents
    // margins become the frame's, so its contentsRect() is the client's place.
    // Every closing of the dialog activates the window it was opened over
    // again, so that its keys and shortcuts work at once: not every window
    // manager hands the focus back when a dialog goes (weston's for X clients
    // does not), and Qt is then left with no active window at all.
    static QWidget* addToolFrame(QDialog& dialog);
    static constexpr int kBorder = 4; // left, right and bottom edge
    // The caption strip, its top edge included.
    static constexpr int titleBarHeight(Kind kind) { return kind == Kind::Main ? 26 : 20; }
    // Space the frame takes around the client widget.
    static constexpr QMargins margins(Kind kind) { return {kBorder, titleBarHeight(kind), kBorder, kBorder}; }
    static constexpr QSize outerSize(Kind kind, QSize client)
    {
        return client.grownBy(margins(kind));
    }

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Hands a press on the frame to the platform, which moves the window
    // (no edges) or resizes it by its edges; false where it cannot.
    static bool startPlatformDrag(QWidget& window, Qt::Edges edges);
    void placeParts();
    void paintCaption(QPainter& painter, const QRect& strip, bool active) const;
    // The window edges under `point` that a drag there resizes, for a
    // window the player may resize; none elsewhere.
    Qt::Edges edgesAt(QPoint point) const;

    Kind kind_;
    QAbstractButton* close_;
    QAbstractButton* minimize_ = nullptr;
    QWidget* client_;
};

} // namespace ostrel
