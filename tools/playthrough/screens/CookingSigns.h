// Reads a cooking screen as a child would: by the yellow and green arrows that are drawn on it.
#pragma once

#include <optional>
#include <vector>

#include "engine/Node.h"

namespace tovila {

struct HintArrow {
  Point tip;
  Point direction;  // of length 1
};

std::optional<HintArrow> hintArrowOn(const Node& screen);
// From its green start to its arrowhead; empty if none is shown.
std::vector<Point> dottedLineOn(const Node& screen);
// Whether a prop is drawn at this point, rather than the room, the cook or a hint.
bool propAt(const Node& screen, Point point);
// A little way into the first prop that the arrow points at, if that is near.
std::optional<Point> spotPointedAt(const Node& screen, const HintArrow& arrow);

}  // namespace tovila
