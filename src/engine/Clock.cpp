/*
 * Keeps timers in a map sorted by due time and then by id, so that timers due at the same moment
 * run in the order they were scheduled.
 */
#include "engine/Clock.h"

#include <algorithm>

namespace tovila {

TimerId Clock::schedule(Life owner, Millis period, int times, Action action) {
  // A timer that sets itself again without a delay must not hold time still.
  period = std::max(period, 1ms);
  timers_.emplace(std::pair(now_ + period, ++lastId_),
                  Timer{std::move(owner), period, times, std::move(action)});
  return lastId_;
}

void Clock::cancel(TimerId id) {
  std::erase_if(timers_, [id](const auto& entry) { return entry.first.second == id; });
}

void Clock::advanceTo(Millis time) {
  while (!timers_.empty() && timers_.begin()->first.first <= time) {
    auto entry = timers_.extract(timers_.begin());
    now_ = entry.key().first;
    Timer& timer = entry.mapped();
    if (timer.owner.expired()) continue;
    // A copy, because the action may cancel its own timer, which is back in the map by then.
    const Action action = timer.action;
    if (timer.times != kForever) timer.times = std::max(timer.times - 1, 0);
    // With a period of 100 from 0, `advanceTo(250)` runs it at 100 and 200 and leaves it due at
    // 300.
    if (timer.times != 0) {
      entry.key().first += timer.period;
      timers_.insert(std::move(entry));
    }
    action();
  }
  now_ = time;
}

}  // namespace tovila
