/*
 * A newer move replaces the waiting one, and a press or release discards it, as its own position
 * is later.
 */
#include "platform/PointerPacer.h"

#include <algorithm>

namespace tovila {

void PointerPacer::arrive(Point at) {
  waiting_.reset();
  if (at != pointer_.position()) pointer_.move(at);
}

void PointerPacer::press(Point at) {
  arrive(at);
  pointer_.press();
}

void PointerPacer::release(Point at) {
  arrive(at);
  pointer_.release();
}

void PointerPacer::update(Millis now) {
  if (!waiting_ || now < next_) return;
  // Counted from this delivery, so a late one still keeps the next move 17 ms away.
  next_ = now + 17ms;
  arrive(*waiting_);
}

std::optional<Millis> PointerPacer::wait(Millis now) const {
  return waiting_ ? std::optional(std::max(next_ - now, 0ms)) : std::nullopt;
}

}  // namespace tovila
