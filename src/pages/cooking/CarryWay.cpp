#include "pages/cooking/CarryWay.h"

namespace tovila::cooking {
namespace {

// On the stage, what a thing pressed or dropped on covers. A zone group of a hint frame has the
// thing's zone first, and the arrow's after it.
Rect boxOf(const Node& node) {
  if (const Rect drawn = node.drawnBounds(); !drawn.empty()) return drawn;
  if (!node.children().empty()) return node.children().front()->stageBounds();
  return node.stageBounds();
}

// Where the way leaves what is pressed: round the spot that the arrow points at, which is the
// origin of a zone group's second zone, so that the way starts where the arrow does and not at the
// far side of a wide zone.
Rect startOf(const Node& pressed) {
  const auto& zones = pressed.children();
  if (zones.size() < 2 || !pressed.drawnBounds().empty()) return boxOf(pressed);
  return DottedWay::around(zones[1]->toStage().apply(Point{}));
}

// What the hint draws in front: its arrow.
Rect frontOf(const Node& node) {
  Rect bounds;
  for (const auto& child : node.children()) {
    if (!child->visible || child->isMask) continue;
    bounds =
        bounds.united(child->inFront ? child->drawnUnder(child->drawnToStage()) : frontOf(*child));
  }
  return bounds;
}

}  // namespace

void CarryWay::show(const Node& pressed, const DragStep& drop) {
  pressed_ = pressed.weak_from_this();
  drop_ = &drop;
  targetIsProp_ = false;
  kitchen_.scope.listen(kitchen_.root.stage, event::kTick, kName, [this](Event&) { follow(); });
  follow();
}

void CarryWay::hide() {
  if (!drop_) return;
  pressed_.reset();
  drop_ = nullptr;
  kitchen_.scope.unlisten(kitchen_.root.stage, event::kTick, kName);
  way_.clear();
}

// A target's zone lies in a hint frame that is not shown yet: a hidden copy of that frame, which
// stays on its props as the shown one does, says where it will be.
std::optional<Rect> CarryWay::zoneOfTarget() const {
  Clip& hints = kitchen_.hints();
  const auto ghost = Clip::make(hints.sharedDefinition(), drop_->hint);
  ghost->visible = false;
  hints.parent()->insertBehind(ghost, hints);
  const Node* zone = ghost->findDeep(drop_->target);
  const std::optional<Rect> box = zone ? std::optional(boxOf(*zone)) : std::nullopt;
  ghost->removeFromParent();
  return box;
}

// The way keeps clear of the cook's face, the hint's arrow and the thing itself.
void CarryWay::follow() {
  const auto pressed = pressed_.lock();
  if (!pressed || !pressed->shown()) return way_.clear();
  const Rect from = startOf(*pressed);
  const std::optional<Rect> zone = targetIsProp_ ? std::nullopt : zoneOfTarget();
  targetIsProp_ = !zone;
  const Rect to = zone ? *zone : boxOf(kitchen_.node(drop_->target));
  if (to.empty()) return way_.clear();
  Clip& hints = kitchen_.hints();
  std::vector<Rect> obstacles{frontOf(hints)};
  if (!kitchen_.parts.cook.empty())
    obstacles.push_back(DottedWay::headOf(kitchen_.node(kitchen_.parts.cook)));
  way_.lay(*hints.parent(), from, to.centre(), std::move(obstacles));
}

}  // namespace tovila::cooking
