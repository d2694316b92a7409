// The filters that work on a layer's pixels.
#pragma once

#include "engine/Filters.h"
#include "engine/draw/Bitmap.h"

namespace tovila {

// `scale` is the number of pixels to one of the node's units.
void applyFilters(const Bitmap& picture, const Filters& filters, double scale);

}  // namespace tovila
