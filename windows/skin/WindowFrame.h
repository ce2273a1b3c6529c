#pragma once

#include <QMargins>
#include <QSize>
#include <QWidget>

namespace ostrel {

class TitleBar;

// The whole outside of a skinned window: a thin steel border with the title
// bar along the top and one client widget inside. It is the only content of
// a frameless top-level (see windowFlags()), which then measures
// outerSize(client) and gives the client exactly the size it asks for.
// The game's window wears the main frame; the dialogs the tool frame, with a
// lower title bar and a close box only.
class WindowFrame final : public QWidget {
    Q_OBJECT

public:
    enum class Kind { Main, Tool };

    // `window` is the top-level the frame fills.
    WindowFrame(Kind kind, QWidget* client, QWidget& window);

    QWidget* client() const { return client_; }

    // Flags for the top-level of the main frame: no system decoration, but
    // still a normal window the window manager can minimize and close.
    static Qt::WindowFlags windowFlags();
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
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Kind kind_;
    TitleBar* titleBar_;
    QWidget* client_;
};

} // namespace ostrel
