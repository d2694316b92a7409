// Turns a bitmap into the bytes of a picture file. Both throw `std::runtime_error` on failure.
#pragma once

#include <string>

#include "engine/draw/Bitmap.h"

namespace tovila {

std::string encodePng(const Bitmap& bitmap);
// White where the bitmap is transparent. `quality` runs from 0 to 100.
std::string encodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace tovila
