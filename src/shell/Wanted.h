// What a shop asks for now stands out alike in the ask and on the shelf: the clips that show it
// (shop/asks in the art) rest on frame 1, and play on from frame 2 while it is wanted.
#pragma once

#include "engine/Clip.h"

namespace tovila {

void standOut(Clip& clip, bool wanted);

// On the stage, what a good draws but its glow, the child `wanted`: where a way from it starts.
Rect unlit(const Node& good);

}  // namespace tovila
