// Paints a draw list with Cairo.
#pragma once

#include "engine/draw/DrawList.h"

namespace tovila {

// Repaints one rectangle of whole pixels, over a plain ground.
void paint(const DrawList& list, const Bitmap& target, const Rect& area);
// Paints one rectangle into a bitmap of its own, over nothing.
Bitmap flatten(const DrawList& list, const Rect& area);
// Whether painting the rectangle would wait for a raster that is still being made.
bool mustWait(const DrawList& list, const Rect& area);

}  // namespace tovila
