#include "pages/cooking/CarryWay.h"

#include <algorithm>
#include <cmath>

namespace tovila::cooking {
namespace {

// On the stage, what a thing pressed or dropped on covers. A zone group of a hint frame has the
// thing's zone first, and the arrow's after it.
Rect boxOf(const Node& node) {
  if (const Rect drawn = node.drawnBounds(); !drawn.empty()) return drawn;
  if (!node.children().empty()) return node.children().front()->stageBounds();
  return node.stageBounds();
}

// Where the hint's arrow points, and which way, as it stands still: its picture bobs over it.
struct Tip {
  Point at, ahead;  // `ahead` of length 1
};
std::optional<Tip> tipOf(const Node& node) {
  for (const auto& child : node.children()) {
    if (!child->visible || child->isMask) continue;
    if (child->ridesOverCarried) {
      const Matrix holder = node.toStage();
      const Point at = holder.apply(Point{});
      return Tip{at, (holder.apply(Point{0, 1}) - at) * (1 / holder.scaleY())};
    }
    if (auto tip = tipOf(*child)) return tip;
  }
  return std::nullopt;
}

// What lies under the tip of an arrow, the way that it points.
Rect underTip(const Tip& tip) {
  const double half = DottedWay::around(tip.at).height / 2;
  return DottedWay::around(tip.at + tip.ahead * half);
}

// Where the way leaves what is pressed: round the spot that the arrow points at, which is the
// origin of a zone group's second zone, so that the way starts where the arrow does and not at the
// far side of a wide zone. An arrow that comes in from the side onto a handle points at the edge
// of the thing's own zone, the first, where the way would set out from the air beside the handle:
// it leaves the rest of the thing instead. One that comes down onto the top of a low thing, as a
// mixer lying on the counter, points at the air over it: the way leaves what lies under the tip,
// and so it does from a prop that is pressed itself, which would else have it set out from the
// side of all it covers, the air over a mixer's beaters.
Rect startOf(const Node& pressed, const std::optional<Tip>& tip = std::nullopt) {
  constexpr double kEdge = 20;
  const auto& zones = pressed.children();
  if (!pressed.drawnBounds().empty()) {
    const Rect box = boxOf(pressed);
    if (!tip || !box.contains(tip->at)) return box;
    return underTip(*tip);
  }
  if (zones.size() < 2) return boxOf(pressed);
  const Point spot = zones[1]->toStage().apply(Point{});
  const Rect around = DottedWay::around(spot);
  Rect thing = zones[0]->stageBounds();
  if (spot.x > thing.right() - kEdge) {
    thing.width = around.x - thing.x;
  } else if (spot.x < thing.x + kEdge) {
    thing.width = thing.right() - around.right();
    thing.x = around.right();
  } else {
    return spot.y < thing.y + around.height / 2 ? underTip({spot, {0, 1}}) : around;
  }
  return thing.empty() ? around : thing;
}

// A prop that draws nothing until the thing is taken up, as a rack that shows only then, is where
// the first of its later frames that draws anything will show it.
Rect placeOf(Node& prop) {
  if (const Rect box = boxOf(prop); !box.empty()) return box;
  Clip* clip = prop.asClip();
  if (!clip) return {};
  for (int frame = clip->currentFrame() + 1; frame <= clip->totalFrames(); ++frame) {
    const auto ghost = Clip::make(clip->sharedDefinition(), frame);
    if (const Rect box = ghost->drawnUnder(prop.drawnToStage()); !box.empty()) return box;
  }
  return {};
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

// Where the way goes into the target. Into a thing that stands beside the one carried it hops
// up and over, and its head comes down into the thing's top, its opening, and not onto the
// near wall of it, where its middle would have it.
std::pair<Point, double> aimOf(const Rect& from, const Rect& to) {
  constexpr double kNear = 300;     // between the middles, side by side
  constexpr double kOpening = 0.3;  // how far down the target its opening lies, as a part of it
  constexpr double kInto = 16;      // how far short of the opening's middle the head stops
  const Point along = to.centre() - from.centre();
  const bool beside = std::abs(along.x) > std::abs(along.y) && from.y < to.bottom() &&
                      to.y < from.bottom() && std::hypot(along.x, along.y) < kNear;
  if (!beside) return {to.centre(), DottedWay::kShort};
  return {Point{to.centre().x, to.y + to.height * kOpening}, kInto};
}

// The other things on the screen beside the one the way leaves, as the other tools on a rack or a
// pot between a scoop and its tub: the way goes round them, so that none of them looks like the one
// meant or the place it goes. Whatever holds the thing the way leaves, or where it goes, is passed,
// and so are the cues and the cook, whose face alone the way keeps clear of.
void besideOf(const Node& node, Point from, Point to, const std::vector<const Node*>& passed,
              std::vector<Rect>& beside) {
  for (const auto& child : node.children()) {
    if (!child->visible || child->isMask || child->name == CarryWay::kName ||
        std::ranges::any_of(passed, [&](const Node* held) { return child->contains(*held); }))
      continue;
    const Rect box = child->drawnBounds();
    if (box.empty()) continue;
    if (box.contains(from))
      besideOf(*child, from, to, passed, beside);
    else if (!box.contains(to))
      beside.push_back(box);
  }
}

}  // namespace

void CarryWay::show(const Node& pressed, const DragStep& drop) {
  show(pressed, Target{kitchen_.parts.hints, drop.hint, drop.target, false, true});
  if (Node* prop = propOf(pressed)) ring_.ring(*prop);
}

// The prop that is pressed, or that the hint's zone covers: the one whose picture lies where the
// zone does, as a zone that covers a thing takes its bounds.
Node* CarryWay::propOf(const Node& pressed) const {
  constexpr double kSame = 0.8;  // of the two together, what both cover
  if (kitchen_.parts.props.empty()) return nullptr;
  const Rect zone = boxOf(pressed);
  const auto area = [](const Rect& box) { return box.empty() ? 0 : box.width * box.height; };
  Node* best = nullptr;
  double most = kSame;
  for (const auto& prop : kitchen_.node(kitchen_.parts.props).children()) {
    if (prop.get() == &pressed) return prop.get();
    if (!prop->visible) continue;
    const Rect box = prop->drawnBounds();
    const double both = area(box.intersected(zone));
    const double share = both / (area(box) + area(zone) - both);
    if (both > 0 && share > most) {
      best = prop.get();
      most = share;
    }
  }
  return best;
}

// A stroke's zones lie round the middle of its beads, the origin of the group that holds them;
// the first is where it sets out.
bool CarryWay::show(const Node& pressed, const StrokeStep& stroke) {
  Target start{kitchen_.parts.strokes, stroke.arrow, "arrowhit1"};
  const std::optional<Rect> setsOut = zoneOf(start);
  if (!setsOut || setsOut->contains(startOf(pressed).centre())) return false;
  start.middle = true;
  show(pressed, std::move(start));
  return true;
}

void CarryWay::show(const Node& pressed, Target target) {
  pressed_ = pressed.weak_from_this();
  target_ = std::move(target);
  targetIsProp_ = false;
  kitchen_.scope.listen(kitchen_.root.stage, event::kTick, kName, [this](Event&) { follow(); });
  follow();
}

void CarryWay::hide() {
  ring_.clear();
  if (!target_) return;
  pressed_.reset();
  target_.reset();
  kitchen_.scope.unlisten(kitchen_.root.stage, event::kTick, kName);
  way_.clear();
}

// A target's zone lies in a frame that is not shown yet: a hidden copy of that frame, which
// stays on its props as the shown one does, says where it will be.
std::optional<Rect> CarryWay::zoneOf(const Target& target) const {
  Clip& cues = kitchen_.clip(target.clip);
  const auto ghost = Clip::make(cues.sharedDefinition(), target.frame);
  ghost->visible = false;
  cues.parent()->insertBehind(ghost, cues);
  const Node* zone = ghost->findDeep(target.name);
  std::optional<Rect> box;
  if (zone && target.middle) box = DottedWay::around(zone->parent()->toStage().apply(Point{}));
  if (zone && !target.middle) box = boxOf(*zone);
  ghost->removeFromParent();
  return box;
}

// The way keeps clear of the cook's face, the hint's arrow, the thing itself and the things beside
// it.
void CarryWay::follow() {
  const auto pressed = pressed_.lock();
  if (!pressed || !pressed->shown()) return way_.clear();
  Clip& hints = kitchen_.hints();
  const Rect from = startOf(*pressed, tipOf(hints));
  const std::optional<Rect> zone = targetIsProp_ ? std::nullopt : zoneOf(*target_);
  targetIsProp_ = !zone;
  const Rect to = zone ? *zone : placeOf(kitchen_.node(target_->name));
  if (to.empty()) return way_.clear();
  std::vector<Rect> obstacles{frontOf(hints)};
  if (!kitchen_.parts.cook.empty())
    obstacles.push_back(DottedWay::headOf(kitchen_.node(kitchen_.parts.cook)));
  const auto [aim, stopShort] =
      target_->dropInto ? aimOf(from, to) : std::pair{to.centre(), DottedWay::kShort};
  std::vector<const Node*> passed;
  for (const std::string& part :
       {kitchen_.parts.hints, kitchen_.parts.strokes, kitchen_.parts.traces, kitchen_.parts.cook})
    if (!part.empty()) passed.push_back(&kitchen_.node(part));
  besideOf(*hints.parent(), from.centre(), aim, passed, obstacles);
  way_.lay(*hints.parent(), from, aim, std::move(obstacles), stopShort);
}

}  // namespace tovila::cooking
