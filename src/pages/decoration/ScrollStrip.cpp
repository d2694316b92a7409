/*
 * Slides a strip between fixed stops when one of two arrows is pressed. The constructor reads the
 * stops from the art, wires both arrows to the same press handler with a step of 1 or -1, and arms
 * them for the first stop. From then on stop_ alone decides which arrows are live, so it has to
 * change before armArrows() runs.
 */
#include "pages/decoration/ScrollStrip.h"

#include "shell/GameRoot.h"

namespace tovila {
namespace {

// Where the art places the strip, then its marks "middleStop", if it has one, and "lastStop".
std::vector<Point> stopsOf(const Node& strip) {
  // Stop 0 is wherever the strip stands now, so this must run before anything moves it.
  std::vector<Point> stops{strip.position()};
  if (const Node* middle = strip.find("middleStop")) stops.push_back(middle->position());
  stops.push_back(strip.child("lastStop").position());
  return stops;
}

}  // namespace

ScrollStrip::ScrollStrip(GameRoot& root, const Node& holder, const Parts& parts, ScrollFeel feel)
    : root_(root),
      strip_(holder.child(parts.strip)),
      next_(holder.clip(parts.next)),
      back_(holder.clip(parts.back)),
      lastMoveSilent_(parts.lastMoveSilent),
      feel_(std::move(feel)),
      stops_(stopsOf(strip_)),
      scope_(root.stage) {
  wire(next_, 1);
  wire(back_, -1);
  armArrows();
}

// The running move is killed first, so that it cannot pull the strip on towards its old stop.
void ScrollStrip::toFirst(Millis time) {
  scope_.kill(moving_);
  moving_ = 0;
  stop_ = 0;
  armArrows();
  const Point to = stops_.front();
  if (strip_.position() != to)
    moving_ = scope_.tween(strip_, {.x = to.x, .y = to.y, .duration = time, .ease = feel_.ease});
}

void ScrollStrip::wire(Clip& arrow, int step) {
  arrow.input = Input::Whole;
  if (feel_.arrowsGrow) {
    scope_.listen(arrow, event::kRollOver, [this, &arrow](Event&) {
      if (arrow.buttonMode) root_.itemOverFun(arrow);
    });
  }
  scope_.listen(arrow, event::kDown, [this, step](Event&) {
    // Checking leads() here keeps stop_ a valid index into stops_, even for a dimmed arrow that
    // still has its hand. An empty heeds is tested before the call, since calling it would throw.
    if (leads(step) && !root_.stage.tweens().moving(strip_) && (!feel_.heeds || feel_.heeds()))
      move(step);
  });
}

void ScrollStrip::move(int step) {
  stop_ += step;
  // With three stops and lastMoveSilent_, going from 0 to 1 rolls, 1 to 2 is silent and 2 back to
  // 1 rolls.
  if (feel_.rolls && (!lastMoveSilent_ || stop_ != lastStop()))
    root_.sounds.play(Effect::rollsound1);
  if (!feel_.armsOnArrival) armArrows();
  const Point to = stops_[stop_];
  moving_ = scope_.tween(strip_,
                         {.x = to.x, .y = to.y, .duration = 1s, .ease = feel_.ease, .done = [this] {
                            if (feel_.armsOnArrival) armArrows();
                          }});
}

void ScrollStrip::armArrows() {
  arm(back_, leads(-1));
  arm(next_, leads(1));
}

void ScrollStrip::arm(Clip& arrow, bool armed) const {
  if (feel_.dimsByHalf) {
    arrow.buttonMode = true;
    arrow.alpha = armed ? 1 : 0.5;
  } else {
    arrow.buttonMode = armed;
    arrow.gotoAndStop(armed ? 1 : 2);
  }
}

}  // namespace tovila
