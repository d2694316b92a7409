#include "engine/draw/PixelFilters.h"

#include <algorithm>
#include <vector>

namespace tovila {
namespace {

std::uint32_t premultiplied(double red, double green, double blue, double alpha) {
  alpha = std::clamp(alpha, 0.0, 1.0);
  const auto byte = [alpha](double value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255));
  };
  return byte(1) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

std::uint32_t recoloured(std::uint32_t pixel, const ColourMatrix& matrix) {
  const double alpha = pixel >> 24;
  if (alpha == 0) return pixel;
  const double in[] = {(pixel >> 16 & 0xFF) / alpha, (pixel >> 8 & 0xFF) / alpha,
                       (pixel & 0xFF) / alpha, alpha / 255, 1.0 / 255};
  double out[4] = {};
  for (std::size_t i = 0; i < matrix.size(); ++i) out[i / 5] += matrix[i] * in[i % 5];
  return premultiplied(out[0], out[1], out[2], out[3]);
}

// Blurs each row with a box, and turns rows into columns so that the next pass blurs those. The
// mean is looked up, as dividing at every pixel took most of the time.
std::vector<int> blurredAndTurned(const std::vector<int>& values, int width, int height,
                                  int radius) {
  const int span = 2 * radius + 1;
  std::vector<int> mean(static_cast<std::size_t>(255 * span + 1));
  for (std::size_t total = 0; total < mean.size(); ++total)
    mean[total] = static_cast<int>(total) / span;
  std::vector<int> turned(values.size());
  for (int y = 0; y < height; ++y) {
    const int* row = &values[static_cast<std::size_t>(y) * width];
    const auto at = [&](int x) { return x >= 0 && x < width ? row[x] : 0; };
    int total = 0;
    for (int x = -radius; x < width; ++x) {
      total += at(x + radius) - at(x - radius - 1);
      if (x >= 0) turned[static_cast<std::size_t>(x) * height + y] = mean[total];
    }
  }
  return turned;
}

void addGlow(const Bitmap& picture, const Glow& glow, double scale) {
  const int width = picture.width();
  const int height = picture.height();
  std::vector<int> halo;
  halo.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) halo.push_back(static_cast<int>(picture.row(y)[x] >> 24));
  const int radius = std::max(1, static_cast<int>(glow.radius * scale / 2));
  for (int pass = 0; pass < 2; ++pass)
    halo = blurredAndTurned(blurredAndTurned(halo, width, height, radius), height, width, radius);

  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = picture.row(y);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t behind =
          std::min(255, 2 * halo[y * width + x]) * (255 - (row[x] >> 24)) / 255;
      const auto part = [&](int shift) {
        return (glow.colour.rgb >> shift & 0xFF) * behind / 255 << shift;
      };
      row[x] += behind << 24 | part(16) | part(8) | part(0);
    }
  }
}

}  // namespace

void applyFilters(const Bitmap& picture, const Filters& filters, double scale) {
  if (filters.colourMatrix) {
    for (int y = 0; y < picture.height(); ++y) {
      std::uint32_t* row = picture.row(y);
      for (int x = 0; x < picture.width(); ++x) row[x] = recoloured(row[x], *filters.colourMatrix);
    }
  }
  if (filters.glow) addGlow(picture, *filters.glow, scale);
  picture.markChanged();
}

}  // namespace tovila
