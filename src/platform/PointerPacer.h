// Thins a device's pointer moves to 60 a second, since rubs and stirs count them and a mouse can
// send a thousand. A press or release always comes after the latest position.
#pragma once

#include <optional>

#include "engine/Clock.h"
#include "engine/Pointer.h"

namespace tovila {

class PointerPacer {
 public:
  explicit PointerPacer(Pointer& pointer) : pointer_(pointer) {}

  void move(Point to) { waiting_ = to; }
  void press(Point at);
  void release(Point at);
  // Delivers the waiting move if its time has come.
  void update(Millis now);
  // How long the waiting move, if there is one, still has to wait.
  std::optional<Millis> wait(Millis now) const;

 private:
  void arrive(Point at);

  Pointer& pointer_;
  std::optional<Point> waiting_;
  Millis next_{0};
};

}  // namespace tovila
