#include "windows/skin/WindowFrame.h"

#include "windows/skin/Fonts.h"
#include "windows/skin/Palette.h"
#include "windows/skin/Shading.h"
#include "windows/skin/SkinState.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace ostrel {

namespace {

struct StripLook {
    int captionPixels;
    QSize box;
    bool iconAndSuffix; // the main window's icon before the title, its "II" after
};

constexpr StripLook kMain{13, {21, 18}, true};
constexpr StripLook kTool{12, {17, 14}, false};
constexpr int kTextLeft = 7;
constexpr int kIconSize = 16;
constexpr int kBoxGap = 2;
constexpr int kBoxRightMargin = 4;

const StripLook& lookOf(WindowFrame::Kind kind)
{
    return kind == WindowFrame::Kind::Main ? kMain : kTool;
}

// One of the small boxes at the right end of the strip. It only draws itself
// and reports clicks; the title bar decides what a click does.
class CaptionBox final : public QAbstractButton {
    Q_OBJECT

public:
    CaptionBox(bool close, QSize size, QWidget* parent) : QAbstractButton(parent), close_(close)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setAccessibleName(close ? QStringLiteral("Закрыть") : QStringLiteral("Свернуть"));
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const SkinState state = stateOf(*this);
        const bool hot = state == SkinState::Hover || state == SkinState::Pressed;
        shading::paintGlossy(painter, rect(), 3,
                             byState(state, palette::captionBox, close_ ? palette::closeBoxHover : palette::captionBoxHover,
                                     close_ ? palette::closeBoxPressed : palette::captionBoxPressed, palette::captionBox));

        const QColor glyph = close_ && hot ? palette::inkOnSteel : palette::steelDeep;
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF c = QRectF(rect()).center() + (state == SkinState::Pressed ? QPointF(0.5, 1.0) : QPointF(0, 0.5));
        if (close_) {
            painter.setPen(QPen(glyph, 2.0, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(c + QPointF(-3.5, -3.5), c + QPointF(3.5, 3.5));
            painter.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3.5, -3.5));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(glyph);
            painter.drawRoundedRect(QRectF(c.x() - 4.5, c.y() + 2.0, 9.0, 2.5), 1, 1);
        }
    }

private:
    bool close_;
};

} // namespace


WindowFrame::WindowFrame(Kind kind, QWidget* client, QWidget& window)
    : QWidget(&window), kind_(kind), close_(new CaptionBox(true, lookOf(kind).box, this)), client_(client)
{
    connect(close_, &QAbstractButton::clicked, &window, &QWidget::close);
    if (kind == Kind::Main) {
        minimize_ = new CaptionBox(false, lookOf(kind).box, this);
        connect(minimize_, &QAbstractButton::clicked, &window, &QWidget::showMinimized);
    }
    client_->setParent(this);
    window.installEventFilter(this);
    setMouseTracking(true); // for the resize cursors along the edges
}

QWidget* WindowFrame::addToolFrame(QDialog& dialog)
{
    auto* client = new QWidget;
    auto* frame = new WindowFrame(Kind::Tool, client, dialog);
    dialog.setContentsMargins(margins(Kind::Tool));
    frame->setGeometry(dialog.rect());
    // finished comes after the dialog has hidden, whichever way it closed.
    connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        if (QWidget* parent = dialog.parentWidget())
            parent->window()->activateWindow();
    });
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

Qt::WindowFlags WindowFrame::dialogFlags()
{
    // Not CustomizeWindowHint: with a close box asked for, Qt would drop FramelessWindowHint.
    return Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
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
    // The boxes sit at the right end of the caption strip, inside the outer line.
    const QSize box = lookOf(kind_).box;
    const int top = 1 + (titleBarHeight(kind_) - 1 - box.height()) / 2;
    int right = width() - 1 - kBoxRightMargin;
    close_->move(right - box.width(), top);
    right -= box.width() + kBoxGap;
    if (minimize_)
        minimize_->move(right - box.width(), top);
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

    // The caption strip leaves the outer one-pixel line to the frame.
    painter.translate(1, 1);
    paintCaption(painter, QRect(0, 0, width() - 2, titleBarHeight(kind_) - 1), active);
}

void WindowFrame::paintCaption(QPainter& painter, const QRect& strip, bool active) const
{
    QLinearGradient fill(strip.topLeft(), strip.bottomLeft());
    const qreal stops[] = {0.0, 0.47, 0.53, 1.0};
    for (int i = 0; i < 4; ++i)
        fill.setColorAt(stops[i], palette::tinted(palette::titleStops[i], active));
    painter.fillRect(strip, fill);
    painter.setPen(palette::tinted(palette::steel, active));
    painter.drawLine(strip.left(), strip.bottom(), strip.right(), strip.bottom());

    const StripLook& look = lookOf(kind_);
    int x = kTextLeft;
    const QIcon icon = window()->windowIcon();
    if (look.iconAndSuffix && !icon.isNull()) {
        icon.paint(&painter, QRect(x, (strip.height() - kIconSize) / 2, kIconSize, kIconSize));
        x += kIconSize + 5;
    }
    const int boxesLeft = (minimize_ ? minimize_ : close_)->geometry().left() - 1;
    QRect textRect(x, 0, std::max(0, boxesLeft - 6 - x), strip.height() - 1);

    QFont font = fonts::tahoma(look.captionPixels);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString title = metrics.elidedText(window()->windowTitle(), Qt::ElideRight, textRect.width());
    // A white copy one pixel lower makes the caption look pressed into the strip.
    const auto engrave = [&](const QString& text, const QColor& ink) {
        painter.setPen(palette::white(170));
        painter.drawText(textRect.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter.setPen(ink);
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    engrave(title, active ? palette::steelDeep : palette::titleInactiveInk);
    if (!look.iconAndSuffix)
        return;
    const int gap = title.isEmpty() ? 0 : metrics.horizontalAdvance(QLatin1Char(' '));
    textRect.setLeft(textRect.left() + metrics.horizontalAdvance(title) + gap);
    engrave(QStringLiteral("II"), palette::titleSuffix);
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
    // Held on the caption, the window moves; on an edge, it resizes.
    const QPoint at = event->position().toPoint();
    const bool onCaption = at.y() >= 1 && at.y() < titleBarHeight(kind_);
    const Qt::Edges edges = edgesAt(at);
    if (event->button() == Qt::LeftButton && (onCaption || edges) && startPlatformDrag(*window(), edges))
        return;
    QWidget::mousePressEvent(event);
}

} // namespace ostrel

#include "WindowFrame.moc"
