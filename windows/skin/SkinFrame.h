#pragma once

#include "windows/skin/SkinMetrics.h"

#include <QWidget>

class SkinTitleBar;

// The whole outside of a skinned window: a thin steel border with the title
// bar along the top and one client widget inside. Put it as the only content
// of a frameless top-level (see windowFlags()); the window then measures
// outerSize(client) and the client gets exactly the size it asks for.
class SkinFrame : public QWidget {
public:
    explicit SkinFrame(QWidget* client, QWidget* parent = nullptr);

    SkinTitleBar* titleBar() const { return m_titleBar; }
    QWidget* client() const { return m_client; }

    // Flags for the top-level that hosts a SkinFrame: no system decoration,
    // but still a normal window the window manager can minimize and close.
    static Qt::WindowFlags windowFlags();
    static constexpr QSize outerSize(QSize client) { return SkinMetrics::outerSize(client); }
    static constexpr QMargins margins() { return SkinMetrics::frameMargins(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    SkinTitleBar* m_titleBar;
    QWidget* m_client;
};
