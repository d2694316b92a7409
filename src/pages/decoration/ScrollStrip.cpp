#include "pages/decoration/ScrollStrip.h"

#include "shell/GameRoot.h"

namespace tovila {
namespace {

void setArmed(Clip& arrow, bool armed) {
  arrow.buttonMode = armed;
  arrow.gotoAndStop(armed ? 1 : 2);
}

}  // namespace

ScrollStrip::ScrollStrip(GameRoot& root, const Node& holder, const Parts& parts)
    : root_(root),
      strip_(holder.child(parts.strip)),
      next_(holder.clip(parts.next)),
      back_(holder.clip(parts.back)),
      lastMoveSilent_(parts.lastMoveSilent),
      stops_{strip_.position()},
      scope_(root.stage) {
  if (const Node* middle = strip_.find("middleStop")) stops_.push_back(middle->position());
  stops_.push_back(strip_.child("lastStop").position());
  wire(next_, 1);
  wire(back_, -1);
  armArrows();
}

void ScrollStrip::wire(Clip& arrow, int step) {
  arrow.input = Input::Whole;
  scope_.listen(arrow, event::kRollOver, [this, &arrow](Event&) {
    if (arrow.buttonMode) root_.itemOverFun(arrow);
  });
  scope_.listen(arrow, event::kDown, [this, &arrow, step](Event&) {
    if (arrow.buttonMode && !root_.stage.tweens().moving(strip_)) move(step);
  });
}

void ScrollStrip::move(int step) {
  stop_ += step;
  if (!lastMoveSilent_ || stop_ != lastStop()) root_.sounds.play(Effect::rollsound1);
  armArrows();
  const Point to = stops_[stop_];
  scope_.tween(strip_, {.x = to.x, .y = to.y, .duration = 1s, .ease = Ease::Strong});
}

void ScrollStrip::armArrows() {
  setArmed(back_, stop_ > 0);
  setArmed(next_, stop_ < lastStop());
}

}  // namespace tovila
