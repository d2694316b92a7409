/*
 * Offers the item, plays the bowl on once the item is let go over it, and then waits for the
 * bowl's call to choose between another round and the next step.
 */
#include "restaurant/steps/DropInStep.h"

namespace tovila {

void DropInStep::start() {
  stage.onCall(row.until.empty() ? "tweenfun" + stage.row.code : row.until, [this] { tweenfun(); });
  startFun();
}

void DropInStep::startFun() {
  stage.offer(row.item, stage.bowlTarget(row.item), {bowl_.find("spot"), &bowl_},
              [this](Clip& carried) { itemfuns(carried); });
}

void DropInStep::itemfuns(Clip& carried) {
  if (!carried.overlaps(bowl_)) return;
  stage.putAway();
  RestaurantStage::playOn(bowl_);
}

void DropInStep::tweenfun() {
  // With `againUpTo` at 20, a bowl on frame 20 asks for the item again, and one on frame 21 ends
  // the step.
  if (bowl_.currentFrame() <= row.againUpTo) return startFun();
  stage.nextStep();
}

}  // namespace tovila
