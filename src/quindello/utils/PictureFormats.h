// Readers of the picture files that come from outside, which must have been read to their end to
// count. They refuse a picture with a side longer than `kLongestPictureSide`.
#pragma once

#include <string_view>

using GdkPixbuf = struct _GdkPixbuf;

namespace tovila::quindello {

// Null for a file that is damaged, cut off or too large.
GdkPixbuf* readPng(std::string_view bytes);
// Leaves the picture at least `side` pixels on its longest side, if it was that large.
GdkPixbuf* readJpeg(std::string_view bytes, int side);
// The first picture of an animation.
GdkPixbuf* readGif(std::string_view bytes);

}  // namespace tovila::quindello
