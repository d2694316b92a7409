// Effects that apply to a node and its children as one picture.
#pragma once

#include <array>
#include <optional>

#include "engine/Colour.h"

namespace tovila {

struct Glow {
  Colour colour;
  double radius = 8;

  bool operator==(const Glow&) const = default;
};

// Four rows (red, green, blue, alpha) of four factors and an offset from 0 to 255.
using ColourMatrix = std::array<float, 20>;

struct Filters {
  std::optional<Glow> glow;
  std::optional<ColourMatrix> colourMatrix;

  bool operator==(const Filters&) const = default;
};

}  // namespace tovila
