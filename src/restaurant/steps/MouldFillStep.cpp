/*
 * Brings in the tray, the bowl and the item, then offers the item again and again until all moulds
 * are filled. Progress is kept nowhere but in the moulds' own frames: a mould on frame 1 is empty.
 */
#include "restaurant/steps/MouldFillStep.h"

namespace tovila {
namespace {

constexpr int kMoulds = 5;

}  // namespace

void MouldFillStep::start() {
  stage.clip("bowl1").visible = false;
  tray_.visible = true;
  stage.slide(tray_, row.trayTo);
  stage.slide(stage.clip("bowl"), row.bowlTo, RestaurantStage::kSlideTime, [this] {
    stage.slideIn(stage.clip("item", row.item.number), row.itemTo, [this] { offer(); });
  });
}

void MouldFillStep::offer() {
  // Taking the front needs at least one empty mould, which is why fincom tests for none before it
  // plans another offer.
  stage.offer(row.item, tray_.position() - Point{0, 100}, {emptyMoulds().front()},
              [this](Clip& piece) { drop(piece); });
}

void MouldFillStep::drop(const Clip& piece) {
  for (Clip* mould : emptyMoulds()) {
    if (!mould->overlaps(piece)) continue;
    stage.putAway();
    // Leaving frame 1 is what marks the mould as filled, so this must come before fincom looks for
    // empty ones. A piece that touches two empty moulds fills the one with the lower number.
    mould->gotoAndPlay(2);
    return fincom();
  }
}

void MouldFillStep::fincom() {
  if (emptyMoulds().empty()) return stage.nextStep();
  stage.scope.after(1s, [this] { offer(); });
}

std::vector<Clip*> MouldFillStep::emptyMoulds() const {
  std::vector<Clip*> moulds;
  for (int n = 1; n <= kMoulds; ++n)
    if (Clip& mould = stage.clip("bowl3/s", n); mould.currentFrame() == 1) moulds.push_back(&mould);
  return moulds;
}

}  // namespace tovila
