/*
 * Carries a tool between `bowl_` and `bowl1_` until `bowl1_` has reached its full frame. The
 * tool's own frame tells which half of the trip is on, and drop reads it to know which bowl
 * counts. The two calls registered in start, `row.loaded` and `row.emptied`, begin the next half.
 */
#include "restaurant/steps/TransferLoopStep.h"

namespace tovila {
namespace {

constexpr int kEmpty = 1;
constexpr int kLoaded = 2;

}  // namespace

void TransferLoopStep::start() {
  // `bowl1` may still be on its way to the place at which the hint is to point.
  stage.onCall(row.loaded, [this] { handBack(kLoaded, row.bowl1); });
  stage.onCall(row.emptied, [this] { emptied(); });
  offer();
}

void TransferLoopStep::offer() {
  tool_.gotoAndStop(kEmpty);
  stage.offer(row.item, stage.bowlTarget(row.item), {.onto = &bowl_}, [this](Clip&) { drop(); });
}

void TransferLoopStep::handBack(int frame, Point nextBowl) {
  tool_.gotoAndStop(frame);
  const Clip& next = frame == kLoaded ? bowl1_ : bowl_;
  stage.hintAt(nextBowl - Point{0, row.hintHeight}, {next.find("spot"), &next});
  stage.carry(
      tool_, [this] { drop(); }, row.item.tilt.value_or(Lift::kTilt));
}

void TransferLoopStep::drop() {
  const bool loaded = tool_.currentFrame() == kLoaded;
  // A miss returns before putAway, so the tool stays in the hand.
  if (!tool_.overlaps(loaded ? bowl1_ : bowl_)) return;
  stage.putAway();
  if (loaded) return RestaurantStage::playOn(bowl1_);
  stage.slide(bowl1_, row.bowl1, row.slideTime);
  // For a container the bowl plays from frame 2 every time; otherwise it goes on from where it
  // stopped, so a bowl resting on frame 12 plays from 13.
  bowl_.gotoAndPlay(row.item.container ? 2 : bowl_.currentFrame() + 1);
}

void TransferLoopStep::emptied() {
  if (bowl1_.currentFrame() >= row.fullFrame) return stage.nextStep();
  // A container is offered anew, as at the start, while any other tool goes straight back into the
  // hand, empty.
  if (row.item.container) return offer();
  handBack(kEmpty, bowl_.position());
}

}  // namespace tovila
