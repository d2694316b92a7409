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
// The copy of the thing's outline that it casts just below it and to the right, over whatever it
// is held above, in stage units: it parts the thing from what is behind it even where that is what
// it was taken from.
constexpr double kCastX = 14, kCastY = 30, kCastSoftness = 6, kCastAlpha = 0.5;
// How much larger the picture shows in the hand.
constexpr double kGrowth = 1.08;
// How far an arrow's tip stays over the thing's top, and how tall the arrow is, in stage units.
constexpr double kClearance = 10;
constexpr double kArrowHeight = 98;
// The share of the way to its place that a riding arrow goes in a tick.
constexpr double kRide = 0.4;

// Hidden arrows are passed over, unless `hiddenToo`: one hidden while it was raised comes back
// down all the same.
template <class Visit>
void forEachRider(Node& node, bool hiddenToo, const Visit& visit) {
  for (const auto& child : node.children()) {
    if (!child->visible && !hiddenToo) continue;
    if (child->ridesOverCarried) visit(*child);
    forEachRider(*child, hiddenToo, visit);
  }
}

}  // namespace

Lift::Lift(Stage& stage, Library& library)
    : stage_(stage), shadow_(library.make("ui/carried:shadow")), scope_(stage) {
  shadow_->name = "heldShadow";
  shadow_->input = Input::None;
  shadow_->alpha = kShadowAlpha;
}

Lift::~Lift() { putDown(); }

void Lift::hold(Node& carried, Node& picture, double tilt) {
  putDown();
  carried_ = carried.weak_from_this();
  picture_ = picture.weak_from_this();
  picture.held = {.pivot = picture.drawnUnder({}).centre(), .grow = kGrowth, .tilt = tilt};
  ownFilters_ = picture.filters;
  Filters cast = ownFilters_ ? *ownFilters_ : Filters{};
  const double scale = std::max(picture.drawnToStage().scaleX(), 1e-3);
  cast.shadow = Shadow{.colour = kCocoa,
                       .alpha = kCastAlpha,
                       .dx = kCastX / scale,
                       .dy = kCastY / scale,
                       .radius = kCastSoftness / scale};
  picture.filters = std::make_shared<const Filters>(cast);
  if (Node* holder = carried.parent()) holder->insertBehind(shadow_, carried);
  fit();
  scope_.listen(stage_, event::kMove, [this](Event&) { fit(); });
  scope_.listen(stage_, event::kTick, [this](Event&) { fit(); });
}

void Lift::putDown() {
  scope_.reset();
  forEachRider(stage_, true, [](Node& arrow) { arrow.y = 0; });
  if (const auto picture = picture_.lock()) {
    picture->held = {};
    picture->filters = std::move(ownFilters_);
  }
  ownFilters_.reset();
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
  clearArrows(shadow_->visible ? box : Rect{});
  if (!shadow_->visible) return;
  const double width = std::clamp(box.width * kShare, kNarrowest, kWidest);
  const double bottom = std::min(box.y + box.height + kDrop, double{kStageHeight} - 8);
  const Point foot = holder->fromStage({box.x + box.width / 2 + kDrop / 4, bottom});
  const double scale = width / kShadowWidth / holder->toStage().scaleX();
  shadow_->moveTo(foot);
  shadow_->setScale(scale);
}

void Lift::clearArrows(const Rect& carried) {
  forEachRider(stage_, false, [&carried](Node& arrow) {
    const Node* holder = arrow.parent();
    const Matrix toStage = holder->toStage();
    const Point tip = toStage.apply(Point{});
    const double scale = toStage.scaleY();
    const double height = kArrowHeight * scale;
    const bool under = !carried.empty() && tip.x > carried.x && tip.x < carried.x + carried.width &&
                       tip.y > carried.y - kClearance &&
                       tip.y - height < carried.y + carried.height;
    const double lift = under ? std::min(0.0, std::max(carried.y - kClearance, height) - tip.y) : 0;
    arrow.y += (lift / scale - arrow.y) * kRide;
  });
}

}  // namespace tovila
