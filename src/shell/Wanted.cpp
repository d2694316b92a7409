#include "shell/Wanted.h"

namespace tovila {

void standOut(Clip& clip, bool wanted) {
  // Started again, a loop that is already playing would jump.
  if (!wanted)
    clip.gotoAndStop(1);
  else if (clip.currentFrame() == 1)
    clip.gotoAndPlay(2);
}

}  // namespace tovila

namespace tovila {

Rect unlit(const Node& good) {
  Rect drawn;
  for (const auto& child : good.children())
    if (child->name != "wanted") drawn = drawn.united(child->drawnBounds());
  return drawn;
}

Rect wayFrom(const Node& good) {
  constexpr double kAround = 8;
  const Point middle = unlit(good).centre();
  return Rect{middle.x - kAround, middle.y - kAround, 2 * kAround, 2 * kAround};
}

bool besides(const Node& good, const Node& other) {
  // About the gap between two shelves' goods, and wide enough to take in those beside it aslant.
  constexpr double kBeside = 30;
  if (&other == &good || !other.visible) return false;
  const auto* look = dynamic_cast<const Clip*>(other.find("wanted"));
  if (look && look->playing()) return false;
  return unlit(other).overlaps(unlit(good).grown(kBeside));
}

}  // namespace tovila
