// Unwrapping butter and cutting it up, which the layer cake and the doughnuts both do.
#pragma once

#include <array>

#include "pages/cooking/Recipe.h"

namespace tovila::cooking {

struct ButterStation {
  std::array<std::string, 7> steps;  // their names, in the order of play
  std::string then;                  // the step that clears away
  Millis unwrapping;
  int firstArrow;  // of three in a row
};

// From the knife coming in to the last cut. The board must be on the counter.
Steps cutButter(const ButterStation& station);

}  // namespace tovila::cooking
