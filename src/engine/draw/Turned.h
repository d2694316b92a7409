// Paints a rotated bitmap with bilinear filtering. Cairo does that several times more slowly, as
// it also works through the empty corners and the transparent pixels.
#pragma once

#include "engine/draw/Bitmap.h"

namespace tovila {

// `canvas` may be shifted by whole pixels but not otherwise transformed, and `area` lies within it.
void paintTurned(cairo_t* canvas, const Rect& area, const Bitmap& source, const Matrix& placing,
                 double alpha);

}  // namespace tovila
