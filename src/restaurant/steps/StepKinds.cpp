/*
 * Turns a row of a stage table into the object that carries it out. makeStep finds out which type
 * of row the variant holds, and KindOf names the class for it: one of the listed classes, or else
 * ShortStep, which passes the row to the matching `run` overload. Each overload hands over by
 * calling nextStep, some at once and others from a callback when a slide or a press is done.
 */
#include "restaurant/steps/StepKinds.h"

#include "restaurant/Zoom.h"
#include "restaurant/steps/ApplianceStep.h"
#include "restaurant/steps/CheckoutStage.h"
#include "restaurant/steps/DecorationStage.h"
#include "restaurant/steps/DropInStep.h"
#include "restaurant/steps/HoldMixStep.h"
#include "restaurant/steps/MouldFillStep.h"
#include "restaurant/steps/ShopStage.h"
#include "restaurant/steps/StirStep.h"
#include "restaurant/steps/TransferLoopStep.h"

namespace tovila {
namespace {

constexpr double kOffStage = 2000;

void run(RestaurantStage& stage, const BowlIn& row) {
  stage.flashIn(stage.clip("bowl"));
  // Without a target the bowl stays where it is and the next step starts at once. The early return
  // also keeps the dereference of `row.to` below from meeting an empty value.
  if (!row.to) return stage.nextStep();
  stage.slide(stage.clip("bowl"), *row.to, RestaurantStage::kSlideTime,
              [&stage] { stage.nextStep(); });
}

void run(RestaurantStage& stage, const SlideIn& row) {
  stage.slideIn(stage.clip(row.name), row.to, [&stage] { stage.nextStep(); });
}

void run(RestaurantStage& stage, const SlideOut& row) {
  Node& item = stage.clip(row.name);
  // Nothing waits for this slide: the next step begins while the item is still on its way out, at
  // its own height.
  stage.slide(item, {kOffStage, item.y});
  stage.nextStep();
}

void run(RestaurantStage& stage, const ZoomIn&) {
  stage.zoom.in();
  stage.nextStep();
}

void run(RestaurantStage& stage, const Tap& row) {
  Clip& tapped = stage.clip(row.name);
  stage.hintTap(row.hint, {tapped.find("spot")});
  // `tapped` refers to the stage's clip and not to a local copy, so the closure can use it after
  // this function has returned.
  stage.onNextPress(tapped, [&stage, &tapped] {
    stage.hideHint();
    RestaurantStage::playOn(tapped);
    stage.nextStep();
  });
}

// A step that has no state, and so is one of the functions above.
template <class Row>
class ShortStep : public StepOf<Row> {
 public:
  using StepOf<Row>::StepOf;
  // The type of the row picks the overload. The `this->` is needed because the base class depends
  // on the template parameter, and its members are not found by plain name.
  void start() override { run(this->stage, this->row); }
};

// clang-format off
template <class Row> struct KindOf { using Type = ShortStep<Row>; };
// A row type without a line in this list gets ShortStep and therefore needs a `run` overload
// above; with neither, makeStep does not compile.
template <> struct KindOf<DropIn> { using Type = DropInStep; };
template <> struct KindOf<Stir> { using Type = StirStep; };
template <> struct KindOf<HoldMix> { using Type = HoldMixStep; };
template <> struct KindOf<TransferLoop> { using Type = TransferLoopStep; };
template <> struct KindOf<MouldFill> { using Type = MouldFillStep; };
template <> struct KindOf<Appliance> { using Type = ApplianceStep; };
template <> struct KindOf<Shop> { using Type = ShopStage; };
template <> struct KindOf<Checkout> { using Type = CheckoutStage; };
template <> struct KindOf<Decoration> { using Type = DecorationStage; };
// clang-format on

}  // namespace

std::unique_ptr<Step> makeStep(RestaurantStage& stage, const StepRow& row) {
  // std::visit wants the same return type for every alternative, so the lambda names the base
  // pointer instead of letting the type be deduced.
  return std::visit(
      [&stage]<class Row>(const Row& own) -> std::unique_ptr<Step> {
        return std::make_unique<typename KindOf<Row>::Type>(stage, own);
      },
      row);
}

}  // namespace tovila
