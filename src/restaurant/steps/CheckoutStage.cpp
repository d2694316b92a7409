/*
 * Runs the checkout with a single clip, objecth_, which shows six products in turn and then the
 * bill. billdelay1st brings a product in on the belt, a drag to `place` leads to scan, and a
 * second drag to `bucket` leads to pack, which raises count_. After the sixth, billnextfunst plays
 * the bill instead of starting another round, and the `billfunst` call offers it for the last
 * drag, which ends in pay.
 */
#include "restaurant/steps/CheckoutStage.h"

#include "shell/GameRoot.h"
#include "shell/Wanted.h"

namespace tovila {
namespace {

constexpr int kProducts = 6;
constexpr Point kBeltStart{-165, 468};
constexpr Point kBeltEnd{134, 468};
constexpr Point kBillPlace{746, 415};
constexpr double kHintHeight = 150;
// The arrow comes down onto the customer's held-out hand from her side, away from her face.
constexpr double kOntoHandTurn = -45;

}  // namespace

void CheckoutStage::start() {
  stage.clip("dreamV2").visible = false;
  stage.growOnHover(objecth_);
  stage.onCall("scanned", [this] {
    monitor_.visible = true;
    monitor_.nextFrame();
  });
  stage.onCall("billfunst", [this] { billfunst(); });
  stage.scope.after(1s, [this] { billdelay1st(); });
}

void CheckoutStage::billdelay1st() {
  stage.clip("run").play();
  // The frame follows the count: with nothing packed it is 1, with five packed it is 6, and 7 is
  // left for the bill.
  objecth_.gotoAndStop(count_ + 1);
  objecth_.moveTo(kBeltStart);
  stage.slideIn(objecth_, kBeltEnd, [this] {
    stage.clip("run").stop();
    billdelayst(stage.clip("place"), [this] { scan(); });
  });
}

// A product to be taken stands out as the goods on the shelves did; the bill has no such look.
void CheckoutStage::standsOut(bool wanted) {
  if (auto* look = dynamic_cast<Clip*>(objecth_.find("wanted"))) standOut(*look, wanted);
}

void CheckoutStage::billdelayst(const Node& target, Action dropped) {
  stage.hintOver(objecth_, kHintHeight);
  standsOut(true);
  stage.showWay(objecth_, target);
  stage.onNextPress(objecth_, [this, &target, dropped = std::move(dropped)] {
    standsOut(false);
    stage.sound("btns");
    if (const Node* hand = target.find("spot"))
      stage.hintFrom(target.position() + hand->position(), kOntoHandTurn);
    else
      stage.hintOver(target, kHintHeight);
    stage.carry(objecth_, [this, &target, dropped] {
      // Without a `hitMc` the whole target counts; a miss does nothing, so the thing stays in hand
      // for another try.
      const Node* zone = target.find("hitMc");
      if (objecth_.overlaps(zone ? *zone : target)) dropped();
    });
  });
}

void CheckoutStage::scan() {
  stage.sound("btns");
  stage.hideHint();
  // Let go but not put away, as the same clip must stay in view to be dragged on to the bucket.
  stage.letGo();
  objecth_.moveTo(stage.clip("place").position());
  Clip& scanner = stage.clip("scan");
  scanner.raise();
  scanner.gotoAndPlay(2);
  stage.scope.after(2s, [this] { billdelayst(stage.clip("bucket"), [this] { pack(); }); });
}

void CheckoutStage::pack() {
  stage.sound("btns");
  stage.putAway();
  monitor_.visible = false;
  stage.clip("bucket/item", ++count_).visible = true;
  stage.scope.after(1s, [this] { billnextfunst(); });
}

void CheckoutStage::billnextfunst() {
  if (count_ == kProducts) return stage.clip("bill").gotoAndPlay(2);
  stage.scope.after(1s, [this] { billdelay1st(); });
}

void CheckoutStage::billfunst() {
  objecth_.gotoAndStop(kProducts + 1);
  objecth_.moveTo(kBillPlace);
  // The putAway in pack hid the clip, and no slideIn shows it again here.
  objecth_.visible = true;
  stage.scope.after(2s, [this] { billdelayst(stage.clip("ModelF1"), [this] { pay(); }); });
}

void CheckoutStage::pay() {
  stage.putAway();
  stage.clip("dreamV2").visible = true;
  stage.root.playStars();
  stage.nextStep();
}

}  // namespace tovila
