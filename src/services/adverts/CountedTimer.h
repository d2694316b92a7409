// A timer that ticks a number of times and then completes; a tick may stop it or grant it one more.
#pragma once

#include "engine/Scope.h"

namespace tovila {

class CountedTimer {
 public:
  explicit CountedTimer(Stage& stage) : scope_(stage) {}

  // Replaces what it was timing. With `ticks` 0 it never completes.
  void start(Millis period, int ticks, Action tick, Action complete) {
    stop();
    running_ = true;
    ticksLeft_ = ticks;
    scope_.every(period, [this, endless = ticks <= 0, life = scope_.life(), tick = std::move(tick),
                          complete = std::move(complete)] {
      tick();
      if (life.expired() || endless || --ticksLeft_ > 0) return;
      stop();
      complete();
    });
  }

  void stop() {
    running_ = false;
    scope_.reset();
  }
  void extend() { ++ticksLeft_; }
  bool running() const { return running_; }

 private:
  Scope scope_;
  int ticksLeft_ = 0;
  bool running_ = false;
};

}  // namespace tovila
