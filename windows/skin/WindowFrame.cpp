#include "windows/skin/WindowFrame.h"

#include "windows/skin/Palette.h"
#include "windows/skin/Shading.h"
#include "windows/skin/TitleBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace ostrel {

WindowFrame::WindowFrame(Kind kind, QWidget* client, QWidget& window)
    : QWidget(&window), kind_(kind), titleBar_(new TitleBar(kind, window, this)), client_(client)
{
    client_->setParent(this);
    window.installEventFilter(this);
    setMouseTracking(true); // for the resize cursors along the edges
}

QWidget* WindowFrame::addToolFrame(QWidget& dialog)
{
    auto* client = new QWidget;
    auto* frame = new WindowFrame(Kind::Tool, client, dialog);
    dialog.setContentsMargins(margins(Kind::Tool));
    frame->setGeometry(dialog.rect());
    return client;
}

Qt::WindowFlags WindowFrame::windowFlags()
{
    return Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
           Qt::WindowCloseButtonHint;
}

bool WindowFrame::startPlatformDrag(QWidget& window, Qt::Edges edges)
{
    QWindow* handle = window.windowHandle();
    if (!handle)
        return false;
    // A dialog placed while it is being shown leaves Qt's record of its
    // position at the origin, and the X11 move would start from there; the
    // widget knows where the window is.
    if (handle->position() != window.pos())
        handle->setPosition(window.pos());
    return edges ? handle->startSystemResize(edges) : handle->startSystemMove();
}

Qt::WindowFlags WindowFrame::dialogFlags(Qt::WindowType type)
{
    // Not CustomizeWindowHint: with a close box asked for, Qt would drop FramelessWindowHint.
    return type | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

QSize WindowFrame::sizeHint() const
{
    return outerSize(kind_, client_->sizeHint().expandedTo(client_->minimumSize()));
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Only the window hears of these; the frame and its caption show them.
    switch (event->type()) {
    case QEvent::Resize:
        setGeometry(static_cast<QWidget*>(watched)->rect());
        placeParts(); // now, not at the next show: the window may lay out its client at once
        break;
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
    placeParts();
}

void WindowFrame::placeParts()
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

Qt::Edges WindowFrame::edgesAt(QPoint point) const
{
    const QWidget* top = window();
    if (top->minimumSize() == top->maximumSize() || point.y() < titleBarHeight(kind_))
        return {};
    Qt::Edges edges;
    if (point.x() < kBorder)
        edges |= Qt::LeftEdge;
    if (point.x() >= width() - kBorder)
        edges |= Qt::RightEdge;
    if (point.y() >= height() - kBorder)
        edges |= Qt::BottomEdge;
    return edges;
}

void WindowFrame::mouseMoveEvent(QMouseEvent* event)
{
    const Qt::Edges edges = edgesAt(event->position().toPoint());
    if (edges == (Qt::LeftEdge | Qt::BottomEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (edges == (Qt::RightEdge | Qt::BottomEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (edges == Qt::BottomEdge)
        setCursor(Qt::SizeVerCursor);
    else if (edges)
        setCursor(Qt::SizeHorCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}

void WindowFrame::mousePressEvent(QMouseEvent* event)
{
    const Qt::Edges edges = edgesAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && edges && startPlatformDrag(*window(), edges))
        return;
    QWidget::mousePressEvent(event);
}

} // namespace ostrel
