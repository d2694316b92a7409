#include "shell/Lift.h"

#include <algorithm>

#include "engine/Stage.h"

namespace tovila {
namespace {

// The shadow's picture is 200 across.
constexpr double kShadowWidth = 200;
// How far below the thing its shadow falls, and how much of its width it takes.
constexpr double kDrop = 22;
constexpr double kShare = 0.7;
constexpr double kNarrowest = 70, kWidest = 300;

}  // namespace

Lift::Lift(Stage& stage, Library& library)
    : stage_(stage), shadow_(library.make("ui/carried:shadow")), scope_(stage) {
  shadow_->name = "heldShadow";
  shadow_->input = Input::None;
}

Lift::~Lift() { putDown(); }

void Lift::hold(Node& carried, Node& picture) {
  putDown();
  carried_ = carried.weak_from_this();
  picture_ = picture.weak_from_this();
  picture.rotation += kTilt;
  if (Node* holder = carried.parent()) holder->insertBehind(shadow_, carried);
  fit();
  scope_.listen(stage_, event::kMove, [this](Event&) { fit(); });
  scope_.listen(stage_, event::kTick, [this](Event&) { fit(); });
}

void Lift::putDown() {
  scope_.reset();
  if (const auto picture = picture_.lock()) picture->rotation -= kTilt;
  picture_.reset();
  carried_.reset();
  shadow_->removeFromParent();
}

void Lift::fit() {
  const auto carried = carried_.lock();
  const auto picture = picture_.lock();
  Node* holder = shadow_->parent();
  if (!carried || !picture || !holder) return;
  const Rect box = picture->drawnBounds();
  shadow_->visible = carried->visible && !box.empty();
  if (!shadow_->visible) return;
  const double width = std::clamp(box.width * kShare, kNarrowest, kWidest);
  const double bottom = std::min(box.y + box.height + kDrop, double{kStageHeight} - 8);
  const Point foot = holder->fromStage({box.x + box.width / 2 + kDrop / 2, bottom});
  const double scale = width / kShadowWidth / holder->toStage().scaleX();
  shadow_->moveTo(foot);
  shadow_->setScale(scale);
}

}  // namespace tovila
