/*
 * Runs timed entrances and exits by writing to a node's `disguise`, leaving its own position,
 * scale and alpha alone. `start` records a transition and shows its first state; `update` moves it
 * on by the clock and drops it when its time is up or its node is gone. `shown` goes from 0, fully
 * disguised, to 1, not at all.
 */
#include "engine/Transitions.h"

#include <algorithm>

#include "engine/Ease.h"
#include "engine/Node.h"

namespace tovila {
namespace {

// How far the node must move, in its parent's units, to lie just beyond that side of the stage.
Point wayOff(const Node& node, Compass side) {
  const Rect box = node.stageBounds().grown(8);
  // Sides are numbered from 1 along rows of three: 6 gives column 2 and row 1, straight out to the
  // right.
  const int column = (static_cast<int>(side) - 1) % 3;
  const int row = (static_cast<int>(side) - 1) / 3;
  const double x[] = {-box.right(), kStageRect.centre().x - box.centre().x, kStageWidth - box.x};
  const double y[] = {-box.bottom(), kStageRect.centre().y - box.centre().y, kStageHeight - box.y};
  const Point way = side == Compass::Centre
                        ? Point{x[1], y[1]}
                        : Point{column == 1 ? 0 : x[column], row == 1 ? 0 : y[row]};
  if (!node.parent()) return way;
  // The way is a distance, not a point; subtracting where the stage's origin lands leaves out the
  // parent's own position.
  return node.parent()->fromStage(way) - node.parent()->fromStage({});
}

}  // namespace

void Transitions::in(Node& node, Kind kind, Millis duration, Compass from) {
  node.visible = true;
  start(node, kind, true, duration, from);
}

void Transitions::out(Node& node, Kind kind, Millis duration, Compass to) {
  start(node, kind, false, duration, to);
}

void Transitions::start(Node& node, Kind kind, bool in, Millis duration, Compass side) {
  std::erase_if(running_, [&](const Running& other) {
    // A start in the other direction ends whatever runs, while one in the same direction ends only
    // its own kind, so a node can fly and fade in together.
    const bool replaced =
        other.node.lock().get() == &node && (other.in != in || other.kind == kind);
    if (replaced) disguise(node, other, 1);
    return replaced;
  });
  if (kind == Kind::Zoom) node.disguise.pivot = node.localBounds().centre();
  const Point away = kind == Kind::Fly ? wayOff(node, side) : Point{};
  running_.push_back({node.weak_from_this(), kind, in, clock_.now(), duration, away});
  disguise(node, running_.back(), in ? 0 : 1);
}

void Transitions::disguise(Node& node, const Running& running, double shown) {
  Disguise& disguise = node.disguise;
  switch (running.kind) {
    case Kind::Fly: disguise.offset = running.away * (1 - shown); break;
    case Kind::Zoom: disguise.scale = shown; break;
    case Kind::Fade: disguise.alpha = shown; break;
    case Kind::Photo: disguise.flash = shown > 0.99 ? 0 : 1 - shown; break;
  }
}

bool Transitions::running(const Node& node) const {
  return std::ranges::any_of(running_,
                             [&](const Running& one) { return one.node.lock().get() == &node; });
}

void Transitions::update() {
  std::erase_if(running_, [&](const Running& running) {
    const auto node = running.node.lock();
    if (!node) return true;
    const Millis elapsed = clock_.now() - running.start;
    // Comes before the division below, so a duration of 0 never gets there.
    if (elapsed >= running.duration) {
      // An exit clears its disguise too, as `visible` now hides the node and it may be shown again
      // later.
      disguise(*node, running, 1);
      if (!running.in) node->visible = false;
      return true;
    }
    const double progress = eased(Ease::Strong, 1.0 * elapsed / running.duration);
    // An exit runs backwards: at an eased progress of 0.25 it still shows 0.75.
    disguise(*node, running, running.in ? progress : 1 - progress);
    return false;
  });
}

}  // namespace tovila
