#include "app/TeardownDeadline.h"

#include <unistd.h>

namespace ostrel {

TeardownDeadline::TeardownDeadline(int status, std::chrono::milliseconds grace)
    : watch_([this, status, grace] {
          std::unique_lock lock(mutex_);
          if (finished_.wait_for(lock, grace, [this] { return done_; }))
              return;
          // No stdio flush and no exit handlers: the stuck thread may hold
          // what they would wait for. The game writes nothing buffered here.
          ::_exit(status);
      })
{
}

TeardownDeadline::~TeardownDeadline()
{
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    watch_.join();
}

} // namespace ostrel
