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
      stops_(stopsOf(strip_)),
      scope_(root.stage) {
  wire(next_, 1);
  wire(back_, -1);
  armArrows();
}

std::vector<Point> ScrollStrip::stopsOf(const Node& strip) {
  std::vector<Point> stops{strip.position()};
  if (const Node* middle = strip.find("middleStop")) stops.push_back(middle->position());
  stops.push_back(strip.child("lastStop").position());
  return stops;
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
