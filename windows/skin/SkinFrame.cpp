/*
 * Keeps a title bar and one client widget fitted inside a painted border. Size hints go outwards
 * from the client through outerSize(), while resizeEvent() goes back inwards by taking margins()
 * off the rectangle; the two must agree, or the client misses the size it asked for. A null client
 * is allowed and gets fixed fallback sizes.
 */
#include "windows/skin/SkinFrame.h"

#include "windows/skin/SkinPaint.h"
#include "windows/skin/SkinTitleBar.h"

#include <QEvent>
#include <QPainter>

SkinFrame::SkinFrame(QWidget* client, QWidget* parent)
    : QWidget(parent), m_titleBar(new SkinTitleBar(this)), m_client(client)
{
    // Reparenting also hands the client's deletion to this frame.
    if (m_client)
        m_client->setParent(this);
}

Qt::WindowFlags SkinFrame::windowFlags()
{
    return Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
           Qt::WindowCloseButtonHint;
}

QSize SkinFrame::sizeHint() const
{
    return outerSize(m_client ? m_client->sizeHint().expandedTo(m_client->minimumSize()) : QSize(200, 100));
}

QSize SkinFrame::minimumSizeHint() const
{
    return outerSize(m_client ? m_client->minimumSizeHint().expandedTo(m_client->minimumSize()) : QSize(100, 0));
}

void SkinFrame::resizeEvent(QResizeEvent*)
{
    // The title bar leaves the outer one-pixel line to the frame.
    m_titleBar->setGeometry(1, 1, width() - 2, SkinMetrics::kTitleBarHeight - 1);
    if (m_client)
        m_client->setGeometry(rect().marginsRemoved(margins()));
}

void SkinFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SkinPaint::formFrame(painter, rect(), window()->isActiveWindow());
}

void SkinFrame::changeEvent(QEvent* event)
{
    // The border's look depends on isActiveWindow(), so it would go stale without a repaint here.
    if (event->type() == QEvent::ActivationChange)
        update();
    QWidget::changeEvent(event);
}
