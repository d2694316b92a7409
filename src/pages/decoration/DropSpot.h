// Where the arrow for a carried topping points: at a free part of where the topping goes, so
// that the spot does not look taken by a topping already there.
#pragma once

#include <span>

#include "engine/Clip.h"

namespace tovila {

struct DropSpot {
  const Node& target;                   // what the topping drops on
  const Clip& layer;                    // where it shows
  int topping = 1;                      // the frame of `layer` that shows it
  std::span<const Clip* const> placed;  // every layer of the dessert
  Rect held;                            // what is in the hand, as the carry starts
  double highest = 0;  // the tip stays at least this low, for the arrow to stay on the stage
};

// On the stage. A layer drawn behind all the rest of the dessert, as a plate or a mat is, is
// pointed at on its rim where it shows, clear of the dessert; any other at the dessert's top, away
// from the toppings on it.
Point spotFor(const DropSpot& drop);

}  // namespace tovila
