// Where a banner goes within its host, and where its thumbs go within it.
#pragma once

#include <array>

#include "engine/Geometry.h"

namespace tovila::quindello {

enum class BannerType { Horizontal, Vertical };

struct BannerLayout {
  bool horizontal() const { return type == BannerType::Horizontal; }
  // Makes `thumbSize` fit, and gives three evenly spaced corners within the container.
  std::array<Point, 3> fitThumbs();

  BannerType type = BannerType::Horizontal;
  Rect area;
  // Within the area.
  Rect container;
  // 0 for as large as fits.
  double thumbSize = 0;
};

}  // namespace tovila::quindello
