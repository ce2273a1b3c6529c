#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QVariantAnimation>

namespace ostrel {

// The banner shown at start-up. It opens from its horizontal centre line
// towards the top and bottom edges over one second, with a soft edge, and
// closes by itself two seconds after it was created. Clicks and keys do nothing.
class SplashScreen final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRevealMs = 1000;
    static constexpr int kLifetimeMs = 2000;

    explicit SplashScreen(QWidget* parent = nullptr);

    // 0 when nothing is uncovered yet, 1 once the banner is fully opaque.
    qreal revealProgress() const { return reveal_.currentValue().toReal(); }

    void reject() override {} // Esc and the window manager's close do nothing

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void captureBackdrop();

    QPixmap banner_;
    QPixmap backdrop_; // what was on screen behind us, where no compositor blends
    QVariantAnimation reveal_;
    QTimer closeTimer_;
};

} // namespace ostrel
