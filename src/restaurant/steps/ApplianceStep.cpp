/*
 * Takes an oven or a fridge through its use as a chain of callbacks: the clip plays a segment and
 * calls a name, and the handler set in start arms one press or drag, whose success plays the next
 * segment. The raw item goes in by startfun and dropRaw, the finished one comes out by startfun1
 * and dropFinished, and `finalfun` ends the step. For the oven, `timerfun` arms the knob once more
 * before the door.
 */
#include "restaurant/steps/ApplianceStep.h"

#include "restaurant/Zoom.h"
#include "shell/GameRoot.h"

namespace tovila {
namespace {

constexpr Point kFridgePlace{900, 335};
constexpr Point kKnobHint{834, 318};
constexpr Point kInsideHint{-10, -100};
constexpr double kLiftedGrowth = 0.4;

}  // namespace

const ApplianceStep::Hints& ApplianceStep::hints() const {
  static constexpr Hints kOven{{-100, -170}, {-300, -150}, {0, -150}, {1103, 456}, 0.0};
  static constexpr Hints kFridge{{50, -50}, {-262, -27}, {0, -50}, {594, 480}, {}, -90.0};
  return isOven() ? kOven : kFridge;
}

void ApplianceStep::start() {
  stage.flashIn(raw_);
  stage.scope.after(510ms, [this] { twenf(); });

  const auto handfun2 = [this] { armDoor("hit", hints().shutDoor, hints().shutTurn); };
  onCall("startfun", [this] { startfun(); });
  onCall("loaded", [this] { armDoor("hit", hints().openDoor, hints().openTurn); });
  onCall("handfun1", [this] { armKnob("hit1", 2, [this] { RestaurantStage::playOn(ovan_); }); });
  onCall("timerfun", [this, handfun2] {
    if (isOven()) armKnob("hit121", 1, handfun2);
  });
  onCall("handfun2", handfun2);
  onCall("startfun1", [this] { startfun1(); });
  onCall("finalfun", [this] { stage.nextStep(); });
}

// The row's `code` completes the name, so `loaded` in a stage with code bg8 listens for
// `loadedbg8`.
void ApplianceStep::onCall(const std::string& family, Action action) {
  stage.onCall(family + stage.row.code, std::move(action));
}

void ApplianceStep::twenf() {
  ovan_.visible = true;
  if (isOven()) {
    stage.root.stage.transitions().flyIn(ovan_, Compass::Right, 300ms);
    stage.scope.after(2s, [this] { armDoor("hit", hints().shutDoor, hints().shutTurn); });
    return;
  }
  // The door's hint is reckoned from where the appliance stands, so arming waits for the slide to
  // end: (900, 335) and (50, -50) put the hint at (950, 285).
  stage.slide(ovan_, kFridgePlace, RestaurantStage::kSlideTime, [this] {
    stage.zoom.in();
    armDoor("hit", hints().shutDoor, hints().shutTurn);
  });
}

// Without a door to ring, the hint only waits over where the door will be.
void ApplianceStep::pointAtDoor(const Node* door, Point hint, std::optional<double> turn) {
  if (turn) return stage.hintTapFrom(ovan_.position() + hint, *turn);
  if (door) return stage.hintTap(ovan_.position() + hint, {door});
  stage.hintAt(ovan_.position() + hint);
}

void ApplianceStep::armDoor(std::string_view zone, Point hint, std::optional<double> turn) {
  Node& door = ovan_.child(zone);
  pointAtDoor(&door, hint, turn);
  stage.onNextPress(door, [this] {
    // The hint goes first, since playOn may call back at once, and hiding it afterwards would take
    // away the hint of the next action.
    stage.hideHint();
    RestaurantStage::playOn(ovan_);
  });
}

void ApplianceStep::armKnob(std::string_view zone, int knobFrame, Action then) {
  Node& knob = ovan_.child(zone);
  stage.hintTap(kKnobHint, {&knob});
  stage.onNextPress(knob, [this, knobFrame, then = std::move(then)] {
    stage.sound("btns");
    stage.hideHint();
    ovan_.clip("button1").gotoAndStop(knobFrame);
    then();
  });
}

void ApplianceStep::startfun() {
  raw_.child("sh").visible = true;
  stage.hintOver(raw_, stage.row.offerHeight);
  stage.showWay(raw_, ovan_.child("bowlhit"));
  stage.ringToTake(raw_);
  stage.onNextPress(raw_, [this] {
    stage.hintAt(ovan_.position() + kInsideHint, {&ovan_.child("bowlhit")});
    stage.carry(raw_, [this] { dropRaw(); });
  });
}

void ApplianceStep::dropRaw() {
  if (raw_.overlaps(ovan_.child("bowlhit"))) {
    stage.putAway();
    pointAtDoor(nullptr, hints().openDoor, hints().openTurn);
    return RestaurantStage::playOn(ovan_);
  }
  stage.letGo();
  // After a miss the item takes a second to slide home, and startfun offers it again only once it
  // is there.
  stage.slide(raw_, rawPlace_, 1s, [this] { startfun(); });
}

void ApplianceStep::startfun1() {
  Node& inside = ovan_.child("item2");
  stage.hintAt(ovan_.position() + hints().finished, {.onto = &inside});
  stage.showWay(inside, place_);
  stage.ringToTake(inside);
  stage.onNextPress(inside, [this, &inside] {
    Node& carried = isOven() ? inside : stage.clip("onk");
    inside.visible = false;
    // The size comes from the clip inside, so one at scale 0.6 is carried at 1.0; the fridge needs
    // this for `onk`, a separate clip that is carried in its place.
    carried.setScale(inside.scaleX + kLiftedGrowth);
    stage.hintAt(hints().placeOnStage, {&place_});
    stage.carry(carried, [this, &carried] { dropFinished(carried); });
  });
}

void ApplianceStep::dropFinished(const Node& carried) {
  // Unlike in dropRaw, a miss leaves the item on the pointer, and the next release tests again.
  if (!carried.overlaps(place_)) return;
  stage.putAway();
  stage.clip("item3").visible = true;
  ovan_.nextFrame();
  armDoor("hit1", hints().openDoor, hints().openTurn);
}

}  // namespace tovila
