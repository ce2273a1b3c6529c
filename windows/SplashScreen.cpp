#include "windows/SplashScreen.h"

#include "assets/Artwork.h"
#include "windows/Compositing.h"
#include "windows/RevealCurve.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace ostrel {

namespace {

constexpr QSize kSize{310, kRevealRows};

} // namespace

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFixedSize(kSize);
    // What the banner says, for a screen reader that announces every new window.
    setAccessibleName(QStringLiteral("Ostrel: игры для ума"));
    setAttribute(Qt::WA_TranslucentBackground, compositorRunning());
    banner_ = assets::pixmap(QString::fromLatin1(assets::kBannerPath), devicePixelRatioF());

    reveal_.setStartValue(0.0);
    reveal_.setEndValue(1.0);
    reveal_.setDuration(kRevealMs);
    connect(&reveal_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));

    // Counted from creation, as the banner's two seconds include its reveal.
    closeTimer_.setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    closeTimer_.setSingleShot(true);
    connect(&closeTimer_, &QTimer::timeout, this, &SplashScreen::finish);
    closeTimer_.start(kLifetimeMs);

    // Where the compositor places windows, the banner goes where it sees fit:
    // a borderless, fixed-size window with the game's application id, so
    // docks and task switchers take it for the game's own. It cannot be the
    // game window's child, since that window is not yet shown.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && !compositorPlacesWindows())
        move(screen->geometry().center() - rect().center());
    winId(); // the native window, for the hint to be there before it shows
    askForNoFrame(*windowHandle());
}

void SplashScreen::showEvent(QShowEvent* event)
{
    if (!testAttribute(Qt::WA_TranslucentBackground))
        captureBackdrop();
    revealClock_.start();
    reveal_.start();
    QWidget::showEvent(event);
}

// Read from the clock, not from the animation's last step, so that a frame
// shows the reveal as it stands when painted, the first one too.
qreal SplashScreen::revealProgress() const
{
    if (!revealClock_.isValid())
        return 0;
    return std::min(1.0, static_cast<qreal>(revealClock_.nsecsElapsed()) / (kRevealMs * 1e6));
}

void SplashScreen::captureBackdrop()
{
    if (QScreen* screen = QGuiApplication::screenAt(geometry().center())) {
        const QPoint origin = geometry().topLeft() - screen->geometry().topLeft();
        backdrop_ = screen->grabWindow(0, origin.x(), origin.y(), width(), height());
    }
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (!backdrop_.isNull()) {
        painter.drawPixmap(rect(), backdrop_);
    }

    const qreal progress = revealProgress();
    if (progress >= 1.0) {
        painter.drawPixmap(rect(), banner_);
        if (!revealedPainted_) {
            revealedPainted_ = true;
            // Queued, so that it comes once this frame has gone to the screen.
            QMetaObject::invokeMethod(this, &SplashScreen::revealed, Qt::QueuedConnection);
        }
        return;
    }
    // Row by row, fading out ahead of the opaque front.
    const qreal ratio = banner_.devicePixelRatio();
    for (int y = 0; y < height(); ++y) {
        const qreal opacity = revealRowOpacity(y, progress);
        if (opacity <= 0)
            continue;
        painter.setOpacity(opacity);
        painter.drawPixmap(QRectF(0, y, width(), 1), banner_, QRectF(0, y * ratio, width() * ratio, ratio));
    }
}

void SplashScreen::closeEvent(QCloseEvent* event)
{
    // Only its own timer ends the banner.
    if (!finished_)
        event->ignore();
}

void SplashScreen::finish()
{
    finished_ = true;
    // Hidden rather than closed: no window is visible until the game's own
    // shows, and that must not end the program.
    hide();
    emit finished();
}

} // namespace ostrel
