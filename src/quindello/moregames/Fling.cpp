#include "quindello/moregames/Fling.h"

#include <cmath>

namespace tovila::quindello {
namespace {

constexpr double kFriction = 0.9;
constexpr double kForgetting = 0.5;
constexpr double kFastestTap = 3;

}  // namespace

void Fling::press(int y) {
  if (pressed_) return;
  pressed_ = true;
  lastY_ = y;
  speedYMax_ = 0;
}

void Fling::release() {
  arrowSpeed_ = 0;
  pressed_ = scrolling_ = false;
}

void Fling::stop() { *this = {}; }

int Fling::advance(int y) {
  if (arrowSpeed_ != 0) speed_ = arrowSpeed_;
  if (pressed_) {
    speed_ = lastY_ - y;
    lastY_ = y;
    if (std::abs(speed_) > std::abs(speedYMax_)) speedYMax_ = speed_;
    if (std::abs(speed_) > kFastestTap) scrolling_ = true;
  } else {
    speed_ = pressedBefore_ ? speedYMax_ : speed_ * kFriction;
  }
  pressedBefore_ = pressed_;
  speedYMax_ *= kForgetting;
  return static_cast<int>(speed_);
}

}  // namespace tovila::quindello
