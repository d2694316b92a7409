#include "shell/Lift.h"

#include <algorithm>

#include "engine/Stage.h"

namespace tovila {
namespace {

// The shadow's picture is 200 across.
constexpr double kShadowWidth = 200;
// How far below the thing its shadow falls, and how much of its width it takes: a gap between
// them shows it is up in the hand, not lying there.
constexpr double kDrop = 50;
constexpr double kShare = 0.55;
constexpr double kNarrowest = 60, kWidest = 240;
constexpr double kShadowAlpha = 0.7;
// How much larger, and how far turned, the picture shows in the hand.
constexpr double kGrowth = 1.08;
constexpr double kTilt = -7;

}  // namespace

Lift::Lift(Stage& stage, Library& library)
    : stage_(stage), shadow_(library.make("ui/carried:shadow")), scope_(stage) {
  shadow_->name = "heldShadow";
  shadow_->input = Input::None;
  shadow_->alpha = kShadowAlpha;
}

Lift::~Lift() { putDown(); }

void Lift::hold(Node& carried, Node& picture) {
  putDown();
  carried_ = carried.weak_from_this();
  picture_ = picture.weak_from_this();
  picture.held = {.pivot = picture.drawnUnder({}).centre(), .grow = kGrowth, .tilt = kTilt};
  if (Node* holder = carried.parent()) holder->insertBehind(shadow_, carried);
  fit();
  scope_.listen(stage_, event::kMove, [this](Event&) { fit(); });
  scope_.listen(stage_, event::kTick, [this](Event&) { fit(); });
}

void Lift::putDown() {
  scope_.reset();
  if (const auto picture = picture_.lock()) picture->held = {};
  picture_.reset();
  carried_.reset();
  shadow_->removeFromParent();
}

void Lift::fit() {
  const auto carried = carried_.lock();
  const auto picture = picture_.lock();
  Node* holder = shadow_->parent();
  if (!carried || !picture || !holder) return;
  picture->held.pivot = picture->drawnUnder({}).centre();
  const Rect box = picture->drawnBounds();
  shadow_->visible = carried->visible && !box.empty();
  if (!shadow_->visible) return;
  const double width = std::clamp(box.width * kShare, kNarrowest, kWidest);
  const double bottom = std::min(box.y + box.height + kDrop, double{kStageHeight} - 8);
  const Point foot = holder->fromStage({box.x + box.width / 2 + kDrop / 4, bottom});
  const double scale = width / kShadowWidth / holder->toStage().scaleX();
  shadow_->moveTo(foot);
  shadow_->setScale(scale);
}

}  // namespace tovila
