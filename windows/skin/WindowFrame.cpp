#include "windows/skin/WindowFrame.h"

#include "windows/skin/Palette.h"
#include "windows/skin/Shading.h"
#include "windows/skin/TitleBar.h"

#include <QEvent>
#include <QPainter>

namespace ostrel {

WindowFrame::WindowFrame(Kind kind, QWidget* client, QWidget& window)
    : QWidget(&window), kind_(kind), titleBar_(new TitleBar(kind, window, this)), client_(client)
{
    client_->setParent(this);
    window.installEventFilter(this);
}

Qt::WindowFlags WindowFrame::windowFlags()
{
    return Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
           Qt::WindowCloseButtonHint;
}

QSize WindowFrame::sizeHint() const
{
    return outerSize(kind_, client_->sizeHint().expandedTo(client_->minimumSize()));
}

QSize WindowFrame::minimumSizeHint() const
{
    return outerSize(kind_, client_->minimumSizeHint().expandedTo(client_->minimumSize()));
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Only the window hears of these; the frame and its caption show them.
    switch (event->type()) {
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::ActivationChange:
        update();
        titleBar_->update();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void WindowFrame::resizeEvent(QResizeEvent*)
{
    // The title bar leaves the outer one-pixel line to the frame.
    titleBar_->setGeometry(1, 1, width() - 2, titleBarHeight(kind_) - 1);
    client_->setGeometry(rect().marginsRemoved(margins(kind_)));
}

void WindowFrame::paintEvent(QPaintEvent*)
{
    const bool active = window()->isActiveWindow();
    const auto tint = [active](const QColor& color) { return palette::tinted(color, active); };
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, shading::verticalGradient(r, {tint(palette::frameTop), tint(palette::frameBottom)}));

    painter.setPen(tint(palette::steelDeep));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(palette::white(90));
    painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);

    // The dark inner line frames the client area as if it sat one step lower.
    const QRect client = r.marginsRemoved(margins(kind_));
    painter.fillRect(client, palette::face);
    painter.setPen(tint(palette::steelDark));
    painter.drawRect(client.adjusted(-1, -1, 0, 0));
}

} // namespace ostrel
