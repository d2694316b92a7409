// Reads the parts of a clip file that refer to nothing else. Throws `std::invalid_argument`.
#pragma once

#include "engine/art/Attributes.h"
#include "engine/art/ClipDefinition.h"

namespace tovila {

// Reads what every element may have, and returns the easing of its tracks.
Ease readPlacement(Attributes& attributes, Element& element);
Rect readArea(Attributes& attributes);
Element::Text readText(Attributes& attributes);
Script readScript(Attributes& attributes);

}  // namespace tovila
