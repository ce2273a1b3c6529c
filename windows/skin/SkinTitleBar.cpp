/*
 * Paints a window's caption strip and turns clicks and drags on it into window actions. The bar
 * keeps no copy of the title, icon or active state; it reads them from window() when it paints.
 * watchWindow puts an event filter on that window so that a change there repaints the strip, and
 * event() runs it again when the bar may have come under another window. placeBoxes fixes where
 * the two boxes sit, and paintEvent ends the text in front of them. A drag is offered to the
 * platform first, and the mouse handlers move the window themselves only if that is refused.
 */
#include "windows/skin/SkinTitleBar.h"

#include "windows/skin/SkinCaptionButton.h"
#include "windows/skin/SkinColors.h"
#include "windows/skin/SkinFonts.h"
#include "windows/skin/SkinMetrics.h"
#include "windows/skin/SkinPaint.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

constexpr int kTextLeft = 7;
constexpr int kIconSize = 16;
constexpr int kBoxRightMargin = 4;

QFont captionFont()
{
    QFont font = SkinFonts::tahoma(13);
    font.setBold(true);
    return font;
}

} // namespace

SkinTitleBar::SkinTitleBar(QWidget* parent)
    : QWidget(parent), m_suffix(QStringLiteral("II")),
      m_minimize(new SkinCaptionButton(SkinCaptionButton::Kind::Minimize, this)),
      m_close(new SkinCaptionButton(SkinCaptionButton::Kind::Close, this))
{
    // Qt will not clear the background before paintEvent, so the strip painting has to cover the
    // whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window is looked up at click time: the bar may be reparented after construction.
    connect(m_minimize, &QAbstractButton::clicked, this, [this] { window()->showMinimized(); });
    connect(m_close, &QAbstractButton::clicked, this, [this] { window()->close(); });
    // With a parent the filter is in place from here on. Without one the bar is its own window,
    // nothing is watched yet, and the later ParentChange event does the work.
    watchWindow();
}

void SkinTitleBar::setSuffix(const QString& suffix)
{
    m_suffix = suffix;
    update();
}

// An empty part takes its space with it: "Board" and "II" give "Board II", while an empty title
// gives just "II". The title is returned in full here, though paintEvent may shorten it.
QString SkinTitleBar::displayedText() const
{
    const QString title = window()->windowTitle();
    if (m_suffix.isEmpty())
        return title;
    return title.isEmpty() ? m_suffix : title + QLatin1Char(' ') + m_suffix;
}

void SkinTitleBar::setMinimizeBoxVisible(bool visible)
{
    m_minimize->setVisible(visible);
    placeBoxes();
}

QSize SkinTitleBar::sizeHint() const
{
    return {200, SkinMetrics::kTitleBarHeight - 1};
}

bool SkinTitleBar::event(QEvent* event)
{
    // ParentChange reaches only the widget whose own parent changed. If an ancestor is moved to
    // another window instead, the Show event that follows catches it.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        watchWindow();
    return QWidget::event(event);
}

void SkinTitleBar::watchWindow()
{
    QWidget* top = window();
    if (top == m_watched || top == this)
        return;
    // m_watched is a QPointer, so it reads as null once the old window is destroyed. If that
    // window still exists, it must lose the filter, or it would go on repainting a bar it no
    // longer holds.
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = top;
    m_watched->installEventFilter(this);
    update();
}

bool SkinTitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
    }
    // The base version returns false, so the window still receives the events seen here.
    return QWidget::eventFilter(watched, event);
}

void SkinTitleBar::resizeEvent(QResizeEvent*)
{
    placeBoxes();
}

// Works from right to left: in a strip 300 wide the close box ends at 296, and the minimize box
// ends one gap before the close box starts.
void SkinTitleBar::placeBoxes()
{
    const QSize box = SkinMetrics::kCaptionButton;
    const int top = (height() - box.height()) / 2;
    int right = width() - kBoxRightMargin;
    m_close->setGeometry(right - box.width(), top, box.width(), box.height());
    right -= box.width() + SkinMetrics::kCaptionButtonGap;
    m_minimize->setGeometry(right - box.width(), top, box.width(), box.height());
}

void SkinTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QWidget* top = window();
    const bool active = top->isActiveWindow();
    SkinPaint::titleStrip(painter, rect(), active);

    int x = kTextLeft;
    const QIcon icon = top->windowIcon();
    if (!icon.isNull()) {
        icon.paint(&painter, QRect(x, (height() - kIconSize) / 2, kIconSize, kIconSize));
        x += kIconSize + 5;
    }
    // A hidden minimize box gives its room to the text, which then runs up to the close box. The
    // max keeps the width from going negative in a very narrow strip.
    const int boxesLeft = (m_minimize->isVisible() ? m_minimize : m_close)->geometry().left();
    QRect textRect(x, 0, std::max(0, boxesLeft - 6 - x), height() - 1);

    painter.setFont(captionFont());
    const QFontMetrics metrics(painter.font());
    const QString title = metrics.elidedText(top->windowTitle(), Qt::ElideRight, textRect.width());
    const QColor ink = active ? SkinColors::steelDeep : QColor(0x5c, 0x69, 0x7c);
    // A white copy one pixel lower makes the caption look pressed into the strip.
    painter.setPen(QColor(255, 255, 255, 170));
    painter.drawText(textRect.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setPen(ink);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, title);

    if (m_suffix.isEmpty())
        return;
    const int gap = title.isEmpty() ? 0 : metrics.horizontalAdvance(QLatin1Char(' '));
    // Measured on the shortened title, so the suffix follows what was really drawn. Only the left
    // edge moves; the right limit before the boxes stays.
    textRect.setLeft(textRect.left() + metrics.horizontalAdvance(title) + gap);
    painter.setPen(QColor(255, 255, 255, 170));
    painter.drawText(textRect.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, m_suffix);
    painter.setPen(SkinColors::navy);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, m_suffix);
}

void SkinTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    QWidget* top = window();
    // The handle is null until the window has a native counterpart, and startSystemMove returns
    // false where the platform offers no such move. Both cases lead to the manual drag below.
    if (QWindow* handle = top->windowHandle(); handle && handle->startSystemMove()) {
        m_dragging = false;
        return;
    }
    // No window manager move available: follow the mouse ourselves.
    m_dragging = true;
    // Remembers where in the window it was grabbed. With the window at (100, 50) and a press at
    // (130, 60) the offset is (30, 10), so a move to (200, 100) puts the window at (170, 90).
    m_dragOffset = event->globalPosition().toPoint() - top->pos();
}

void SkinTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    // The button is checked as well as the flag, so a drag whose release never arrived here does
    // not go on with no button held.
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - m_dragOffset);
    else
        QWidget::mouseMoveEvent(event);
}

void SkinTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}
