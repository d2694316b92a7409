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

// A soft copy of the picture's outline in one colour, cast behind it and apart from it, as a thing
// held up casts on what lies just below. The offset is in the node's units along the stage's axes,
// so that it falls the same way however the node turns.
struct Shadow {
  Colour colour;
  double alpha = 0.3;
  double dx = 0, dy = 0;
  double radius = 6;

  bool operator==(const Shadow&) const = default;
};

// Four rows (red, green, blue, alpha) of four factors and an offset from 0 to 255.
using ColourMatrix = std::array<float, 20>;

struct Filters {
  std::optional<Glow> glow;
  std::optional<ColourMatrix> colourMatrix;
  std::optional<Shadow> shadow;

  // Whether a pixel's new look depends on pixels around it, beyond the content's own bounds.
  bool spreads() const { return glow || shadow; }

  bool operator==(const Filters&) const = default;
};

}  // namespace tovila
