/*
 * Paints the caption strip of the window passed to the constructor and wires its boxes to that
 * window's close and minimize slots. The window's kind picks one of two fixed looks, which set the
 * text size, the box size and whether icon and suffix appear. resizeEvent positions the boxes, and
 * paintEvent reads those positions back to know where the text must end. The title, icon and
 * active state are fetched from the window at each paint. A left press is handed to WindowFrame,
 * which starts the platform's move.
 */
#include "windows/skin/TitleBar.h"

#include "windows/skin/Fonts.h"
#include "windows/skin/Palette.h"
#include "windows/skin/Shading.h"
#include "windows/skin/SkinState.h"

#include <QAbstractButton>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace ostrel {

namespace {

// WindowFrame.cpp has a StripLook and constants of its own with the same values, so a change made
// here does not reach the captions painted there.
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
        // Clicking a box must not take the keyboard focus away from the window's contents.
        setFocusPolicy(Qt::NoFocus);
        // Makes Qt repaint the box when the mouse enters or leaves, which the hover colours depend
        // on.
        setAttribute(Qt::WA_Hover);
        // The box shows a drawn sign and no text, so assistive tools need a name to read out.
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

        // Only the close box changes the colour of its sign when hovered or pressed; the minimize
        // bar stays steelDeep in every state.
        const QColor glyph = close_ && hot ? palette::inkOnSteel : palette::steelDeep;
        painter.setRenderHint(QPainter::Antialiasing);
        // A 21 by 18 box has its centre at (10.5, 9), so the sign is centred on (10.5, 9.5) and
        // shifts to (11, 10) while pressed, as if it gave way under the mouse.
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

// The window is held by reference and must outlive the bar's use of it. The boxes are children of
// the bar, so Qt deletes them with it. minimize_ stays null unless the kind is Main, which is why
// the other methods test it.
TitleBar::TitleBar(WindowFrame::Kind kind, QWidget& window, QWidget* parent)
    : QWidget(parent), kind_(kind), window_(window), close_(new CaptionBox(true, lookOf(kind).box, this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(close_, &QAbstractButton::clicked, &window_, &QWidget::close);
    if (kind == WindowFrame::Kind::Main) {
        minimize_ = new CaptionBox(false, lookOf(kind).box, this);
        connect(minimize_, &QAbstractButton::clicked, &window_, &QWidget::showMinimized);
    }
}

// For a main strip 300 wide, right starts at 296 and the close box goes to 296 - 21 = 275. Taking
// off 21 + 2 leaves 273, which puts the minimize box at 252.
void TitleBar::resizeEvent(QResizeEvent*)
{
    const QSize box = lookOf(kind_).box;
    const int top = (height() - box.height()) / 2;
    int right = width() - kBoxRightMargin;
    close_->move(right - box.width(), top);
    right -= box.width() + kBoxGap;
    if (minimize_)
        minimize_->move(right - box.width(), top);
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool active = window_.isActiveWindow();
    const QRect r = rect();
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    // The two middle stops lie close together, so the colour turns quickly around half height and
    // the strip looks glossy. The loop needs one entry in titleStops for each stop.
    const qreal stops[] = {0.0, 0.47, 0.53, 1.0};
    for (int i = 0; i < 4; ++i)
        fill.setColorAt(stops[i], palette::tinted(palette::titleStops[i], active));
    painter.fillRect(r, fill);
    painter.setPen(palette::tinted(palette::steel, active));
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());

    const StripLook& look = lookOf(kind_);
    int x = kTextLeft;
    const QIcon icon = window_.windowIcon();
    if (look.iconAndSuffix && !icon.isNull()) {
        icon.paint(&painter, QRect(x, (height() - kIconSize) / 2, kIconSize, kIconSize));
        x += kIconSize + 5;
    }
    const int boxesLeft = (minimize_ ? minimize_ : close_)->geometry().left();
    // With an icon the text starts at 7 + 16 + 5 = 28. If the leftmost box is at 252, it may run
    // to 246 and is 218 wide. The last row is left to the line drawn along the bottom.
    QRect textRect(x, 0, std::max(0, boxesLeft - 6 - x), height() - 1);

    QFont font = fonts::tahoma(look.captionPixels);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString title = metrics.elidedText(window_.windowTitle(), Qt::ElideRight, textRect.width());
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
    // engrave captures textRect by reference, so moving its left edge here is what places the
    // suffix behind the title. After an empty title there is no gap and the suffix starts in the
    // title's place.
    textRect.setLeft(textRect.left() + metrics.horizontalAdvance(title) + gap);
    engrave(QStringLiteral("II"), palette::titleSuffix);
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    // Empty edges ask for a move, not a resize. If the platform takes over, the press ends here;
    // if the window has no native handle yet or the move is refused, QWidget handles it like any
    // other press.
    if (event->button() == Qt::LeftButton && WindowFrame::startPlatformDrag(window_, {}))
        return;
    QWidget::mousePressEvent(event);
}

} // namespace ostrel

#include "TitleBar.moc"
