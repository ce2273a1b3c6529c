#include "app/StartUp.h"

#include "windows/MainWindow.h"
#include "windows/skin/Skin.h"

#include <QTimer>

namespace ostrel {

StartUp::StartUp()
    : splash_(std::make_unique<SplashScreen>()),
      steps_{
          [] { Skin::activate(); },
          [this] { window_ = std::make_unique<MainWindow>(); },
          // Sized, placed and with its native window, so that showing it is
          // no more than mapping it.
          [this] {
              window_->adjustSize();
              window_->centreOnScreen();
              window_->winId();
          },
      }
{
    QObject::connect(splash_.get(), &SplashScreen::revealed, splash_.get(), [this] { buildNextStep(); });
    QObject::connect(splash_.get(), &SplashScreen::finished, splash_.get(), [this] { showGame(); });
    splash_->show();
}

StartUp::~StartUp() = default;

void StartUp::buildNextStep()
{
    if (stepsDone_ == steps_.size())
        return;
    steps_[stepsDone_++]();
    QTimer::singleShot(0, splash_.get(), [this] { buildNextStep(); });
}

void StartUp::showGame()
{
    // A banner that never painted, or a machine too slow for two seconds,
    // leaves steps to do now.
    while (stepsDone_ < steps_.size())
        steps_[stepsDone_++]();
    // Its pictures and its window's buffer go before the main window's first
    // frame adds its own; not at once, since it is the banner calling.
    splash_.release()->deleteLater();
    window_->show();
}

} // namespace ostrel
