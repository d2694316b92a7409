/*
 * Enlarges one node at a time and keeps its former scale, to be given back at the next out event
 * on the stage or before another node grows.
 */
#include "shell/HoverGrowth.h"

#include "engine/Stage.h"

namespace tovila {

HoverGrowth::HoverGrowth(Stage& stage) : scope_(stage) {
  scope_.listen(stage, event::kOut, [this](Event&) { outFun(); });
}

void HoverGrowth::grow(Node& button, double by) {
  // Growing the same button twice would otherwise save the enlarged scale as the former one.
  outFun();
  overMc_ = button.weak_from_this();
  formerScale_ = {button.scaleX, button.scaleY};
  // Follows the sign, so a mirrored button grows too: -1 by 0.03 becomes -1.03.
  button.scaleX += std::copysign(by, button.scaleX);
  button.scaleY += std::copysign(by, button.scaleY);
}

void HoverGrowth::outFun() {
  if (const auto button = overMc_.lock()) {
    button->scaleX = formerScale_.x;
    button->scaleY = formerScale_.y;
  }
  overMc_.reset();
}

}  // namespace tovila
