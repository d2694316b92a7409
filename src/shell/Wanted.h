// What a shop asks for now stands out alike in the ask and on the shelf: the clips that show it
// (shop/asks in the art) rest on frame 1, and play on from frame 2 while it is wanted.
#pragma once

#include <vector>

#include "engine/Clip.h"

namespace tovila {

void standOut(Clip& clip, bool wanted);

// On the stage, what a good draws but its glow, the child `wanted`.
Rect unlit(const Node& good);

// The middle of that, where a way from the good sets out: its first bead then lies on the good
// itself, not in the gap beside a neighbour on a crowded shelf.
Rect wayFrom(const Node& good);

// Whether `other` stands so near `good`, and plain, that a way from `good` running over it would
// seem to set out from it.
bool besides(const Node& good, const Node& other);

// What of the `goods` a way from `good` keeps clear of: the body of each one beside it, so that the
// way may still pass in the gaps between them.
std::vector<Rect> besidesOf(const Node& good, const auto& goods) {
  constexpr double kRim = 20;
  std::vector<Rect> near;
  for (const Node* other : goods)
    if (besides(good, *other)) near.push_back(unlit(*other).grown(-kRim));
  return near;
}

}  // namespace tovila
