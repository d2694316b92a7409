#include "quindello/construct/BannerLayout.h"

#include <algorithm>

namespace tovila::quindello {

std::array<Point, 3> BannerLayout::fitThumbs() {
  constexpr double kMargin = 5;
  const double along = horizontal() ? container.width : container.height;
  const double across = horizontal() ? container.height : container.width;
  if (thumbSize == 0 || 3 * thumbSize > along) thumbSize = (along - kMargin) / 3;
  thumbSize = std::min(thumbSize, across);

  const double gap = (along - 3 * thumbSize) / 4;
  const double side = (across - thumbSize) / 2;
  const auto corner = [&](int i) {
    const double start = gap + i * (thumbSize + gap);
    return horizontal() ? Point{start, side} : Point{side, start};
  };
  return {corner(0), corner(1), corner(2)};
}

}  // namespace tovila::quindello
