#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

namespace ostrel {

// The banner shown at start-up. It opens from its horizontal centre line
// towards the top and bottom edges over one second, with a soft edge, and
// hides by itself two seconds after it was created. Clicks, keys and the
// window manager's close do nothing. It runs in the program's one event
// loop and says when it stands still and when it is done, so the program
// can build the rest meanwhile.
class SplashScreen final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRevealMs = 1000;
    static constexpr int kLifetimeMs = 2000;

    explicit SplashScreen(QWidget* parent = nullptr);

signals:
    // The frame of the whole banner has been painted: from here the banner
    // stands still until it hides, so work on the event loop neither delays
    // nor stutters anything the player sees.
    void revealed();
    // Its two seconds are over and it has hidden itself.
    void finished();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // 0 when nothing is uncovered yet, 1 once the banner is fully opaque.
    qreal revealProgress() const;
    void captureBackdrop();
    void finish();

    QPixmap banner_;
    QPixmap backdrop_; // what was on screen behind us, where no compositor blends
    QElapsedTimer revealClock_; // from the moment it is shown
    QVariantAnimation reveal_;  // paces the repaints
    QTimer closeTimer_;
    bool revealedPainted_ = false;
    bool finished_ = false;
};

} // namespace ostrel
