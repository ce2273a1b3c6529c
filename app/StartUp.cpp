#include "app/StartUp.h"

#include "windows/MainWindow.h"
#include "windows/skin/Skin.h"

#include <QTimer>

namespace ostrel {

StartUp::StartUp()
    : steps_{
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
    QObject::connect(&splash_, &SplashScreen::firstFramePainted, &splash_, [this] { buildNextStep(); });
    QObject::connect(&splash_, &SplashScreen::finished, &splash_, [this] { showGame(); });
    splash_.show();
}

StartUp::~StartUp() = default;

void StartUp::buildNextStep()
{
    if (stepsDone_ == steps_.size())
        return;
    steps_[stepsDone_++]();
    QTimer::singleShot(0, &splash_, [this] { buildNextStep(); });
}

void StartUp::showGame()
{
    // A banner that never painted, or a machine too slow for two seconds,
    // leaves steps to do now.
    while (stepsDone_ < steps_.size())
        steps_[stepsDone_++]();
    window_->show();
}

} // namespace ostrel
