// The filters that work on a layer's pixels.
#pragma once

#include "engine/Filters.h"
#include "engine/draw/Bitmap.h"

namespace tovila {

// `scale` is the number of pixels to one of the node's units.
void applyFilters(const Bitmap& picture, const Filters& filters, double scale);
// How many pixels away the pixels lie that a filtered pixel's look depends on.
double reachOf(const Filters& filters, double scale);

}  // namespace tovila
