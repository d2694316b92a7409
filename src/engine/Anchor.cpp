/*
 * Places a node on another one found by name, working in the coordinates of the node's parent.
 */
#include "engine/Anchor.h"

#include <algorithm>

#include "engine/Shapes.h"
#include "engine/art/ClipDefinition.h"

namespace tovila {
namespace {

// Nothing is too small for a finger.
constexpr double kLeastZone = 96;

// Searches outwards from the nearest holder, so that of several things with the same name the
// closest one wins.
const Node* nearest(const Node& from, const std::string& path) {
  for (const Node* holder = from.parent(); holder; holder = holder->parent())
    if (const Node* found = holder->findDeep(path)) return found;
  return nullptr;
}

// The element's own x and y tracks become an offset from the thing; without them it is zero.
Point ownOffset(const Element& element, double time) {
  Point offset;
  for (const Motion& motion : element.motions) {
    if (motion.property == &Node::x) offset.x = motion.track.at(time);
    if (motion.property == &Node::y) offset.y = motion.track.at(time);
  }
  return offset;
}

}  // namespace

void follow(Node& node, const Element& element, double time) {
  const Node* thing = nearest(node, element.anchor->path);
  if (!thing) return;
  const Matrix toHere = node.parent()->toStage().inverse() * thing->toStage();
  const Rect box = thing->boundsUnder(toHere);
  const Anchor::Pin pin = element.anchor->pin;
  // An origin can be followed even when nothing is drawn, but a centre or a top needs bounds.
  if (pin != Anchor::Pin::Origin && box.empty()) return;

  Point spot = box.centre();
  if (pin == Anchor::Pin::Origin) spot = toHere.apply(Point{});
  if (pin == Anchor::Pin::Top) spot.y = box.y;
  node.moveTo(spot + ownOffset(element, time));

  // A zone given no area takes the thing's size, centred on itself: 40 by 200 becomes 96 by 200,
  // starting at (-48, -100).
  if (element.kind == Element::Kind::Zone && element.area.empty()) {
    const double width = std::max(box.width, kLeastZone);
    const double height = std::max(box.height, kLeastZone);
    static_cast<Zone&>(node).area = {-width / 2, -height / 2, width, height};
  }
}

}  // namespace tovila
