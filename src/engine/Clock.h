// The run's time and its timers. Time moves only when it is told to, so tests need no waiting.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "engine/Dispatcher.h"

namespace tovila {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;
using Action = std::function<void()>;

// 0 is no timer.
using TimerId = std::uint64_t;

class Clock {
 public:
  static constexpr int kForever = -1;

  // Since the start of the run.
  Millis now() const { return now_; }

  // Runs `action` `times` times, `period` apart, for as long as `owner` lives.
  TimerId schedule(Life owner, Millis period, int times, Action action);
  void cancel(TimerId id);

  // Moves on to `time`, running the timers that fall due, each at its own moment.
  void advanceTo(Millis time);

 private:
  struct Timer {
    Life owner;
    Millis period;
    int times;
    Action action;
  };

  Millis now_{0};
  TimerId lastId_ = 0;
  std::map<std::pair<Millis, TimerId>, Timer> timers_;
};

}  // namespace tovila
