// Makes a bitmap of a picture file from outside. Only PNG, JPEG and GIF files of a sensible size
// are read.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Bitmap.h"

namespace tovila::quindello {

inline constexpr std::size_t kMostPictureBytes = std::size_t{2} << 20;
inline constexpr int kLongestPictureSide = 2048;

struct Decoded {
  Bitmap bitmap;
  // The bitmap as a file, if that was asked for.
  std::string png;
  // Why the bitmap is empty.
  std::string error;
};

// A larger picture is shrunk to fit a square of `side` pixels. Any thread may call this.
Decoded decodePicture(const std::string& bytes, int side, bool withPng);
// A PNG file without its notes and profiles, which can unpack to gigabytes.
std::string pixelsOnly(std::string_view png);

}  // namespace tovila::quindello
