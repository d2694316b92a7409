/*
 * Recolours premultiplied pixels in place and lays glows and shadows behind them, with alpha held
 * in the top byte. applyFilters runs the colour matrix first, then the glow, then the shadow, so
 * each step works from the alpha that the one before it left. Glow and shadow both blur a separate
 * copy of the alpha and then add their colour under the picture through addBehind.
 */
#include "engine/draw/PixelFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tovila {
namespace {

// Each colour is multiplied by alpha and so never exceeds the alpha byte, which addBehind needs in
// order to add without a carry. Full red at alpha 0.5 gives 128 for both red and alpha.
std::uint32_t premultiplied(double red, double green, double blue, double alpha) {
  alpha = std::clamp(alpha, 0.0, 1.0);
  const auto byte = [alpha](double value) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255));
  };
  return byte(1) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

std::uint32_t recoloured(std::uint32_t pixel, const ColourMatrix& matrix) {
  const double alpha = pixel >> 24;
  // A clear pixel has no colour to recover and would divide by zero, so it stays clear even where
  // the matrix adds to alpha.
  if (alpha == 0) return pixel;
  const double in[] = {(pixel >> 16 & 0xFF) / alpha, (pixel >> 8 & 0xFF) / alpha,
                       (pixel & 0xFF) / alpha, alpha / 255, 1.0 / 255};
  double out[4] = {};
  // Each output takes five factors in a row, the last for a constant input of 1/255: an offset of
  // 51 adds 0.2.
  for (std::size_t i = 0; i < matrix.size(); ++i) out[i / 5] += matrix[i] * in[i % 5];
  return premultiplied(out[0], out[1], out[2], out[3]);
}

// Blurs each row with a box, and turns rows into columns so that the next pass blurs those. The
// mean is looked up, as dividing at every pixel took most of the time, and a few rows are blurred
// side by side, so that what they give each column is written together.
std::vector<std::uint8_t> blurredAndTurned(const std::vector<std::uint8_t>& values, int width,
                                           int height, int radius) {
  const int span = 2 * radius + 1;
  // A window's total is at most 255 × span, hence the one extra entry.
  std::vector<std::uint8_t> mean(static_cast<std::size_t>(255 * span + 1));
  for (std::size_t total = 0; total < mean.size(); ++total)
    mean[total] = static_cast<std::uint8_t>(total / span);
  std::vector<std::uint8_t> turned(values.size());
  constexpr int kSideBySide = 8;
  for (int top = 0; top < height; top += kSideBySide) {
    const int rows = std::min(kSideBySide, height - top);
    std::array<const std::uint8_t*, kSideBySide> row{};
    std::array<int, kSideBySide> total{};
    for (int r = 0; r < rows; ++r) {
      row[r] = &values[static_cast<std::size_t>(top + r) * width];
      // The window starts one value short, as the loop below adds the value at x + radius before
      // it looks up the mean. Places outside the row count as 0 but still count in the span, so
      // values fade towards the edges.
      for (int x = 0; x < std::min(radius, width); ++x) total[r] += row[r][x];
    }
    for (int x = 0; x < width; ++x) {
      std::uint8_t* column = &turned[static_cast<std::size_t>(x) * height + top];
      const bool enters = x + radius < width;
      const bool leaves = x > radius;
      for (int r = 0; r < rows; ++r) {
        if (enters) total[r] += row[r][x + radius];
        // With radius 1 at x = 2, value 3 has entered and value 0 leaves, so the window covers 1
        // to 3.
        if (leaves) total[r] -= row[r][x - radius - 1];
        column[r] = mean[total[r]];
      }
    }
  }
  return turned;
}

// The picture's alpha, blurred `passes` times over.
std::vector<std::uint8_t> blurredAlpha(const Bitmap& picture, int radius, int passes) {
  const int width = picture.width();
  const int height = picture.height();
  std::vector<std::uint8_t> alpha;
  alpha.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = picture.row(y);
    for (int x = 0; x < width; ++x) alpha.push_back(static_cast<std::uint8_t>(row[x] >> 24));
  }
  // The inner call leaves the picture turned, so the outer one takes height as its width, blurs
  // the former columns and turns them back.
  for (int pass = 0; pass < passes; ++pass)
    alpha = blurredAndTurned(blurredAndTurned(alpha, width, height, radius), height, width, radius);
  return alpha;
}

// Adds `colour`, as much as `cover` gives of 255, behind the pixel.
void addBehind(std::uint32_t& pixel, Colour colour, int cover) {
  // Only what the pixel leaves uncovered is filled: at alpha 155 and cover 255, `behind` is 100
  // and alpha ends at 255. Cover must stay within 0 to 255.
  const std::uint32_t behind = static_cast<std::uint32_t>(cover) * (255 - (pixel >> 24)) / 255;
  const auto part = [&](int shift) { return (colour.rgb >> shift & 0xFF) * behind / 255 << shift; };
  pixel += behind << 24 | part(16) | part(8) | part(0);
}

void addGlow(const Bitmap& picture, const Glow& glow, double scale) {
  // Two passes of half the radius reach about the whole of it: 10 units at scale 2 make a box
  // radius of 10 pixels and a reach of 20.
  const int radius = std::max(1, static_cast<int>(glow.radius * scale / 2));
  const std::vector<std::uint8_t> halo = blurredAlpha(picture, radius, 2);
  for (int y = 0; y < picture.height(); ++y) {
    std::uint32_t* row = picture.row(y);
    for (int x = 0; x < picture.width(); ++x)
      addBehind(row[x], glow.colour, std::min(255, 2 * halo[y * picture.width() + x]));
  }
}

void addShadow(const Bitmap& picture, const Shadow& shadow, double scale) {
  const int width = picture.width();
  const int height = picture.height();
  const int radius = std::max(1, static_cast<int>(shadow.radius * scale / 2));
  const std::vector<std::uint8_t> cast = blurredAlpha(picture, radius, 1);
  const int dx = static_cast<int>(std::lround(shadow.dx * scale));
  const int dy = static_cast<int>(std::lround(shadow.dy * scale));
  // Counted out of 256, so that the shift by 8 below keeps a full 255 at 255.
  const int strength = static_cast<int>(std::lround(std::clamp(shadow.alpha, 0.0, 1.0) * 256));
  // The bounds keep y - dy inside the cast: with height 100 and dy -5, rows 0 to 94 read rows 5 to
  // 99.
  for (int y = std::max(0, dy); y < std::min(height, height + dy); ++y) {
    std::uint32_t* row = picture.row(y);
    const std::uint8_t* from = &cast[static_cast<std::size_t>(y - dy) * width];
    for (int x = std::max(0, dx); x < std::min(width, width + dx); ++x)
      if (from[x - dx] > 0) addBehind(row[x], shadow.colour, from[x - dx] * strength >> 8);
  }
}

}  // namespace

// A shadow is blurred once, so it spreads by half its radius beyond its offset: radius 8, dx 3, dy
// -5 and scale 2 give (4 + 5) × 2 + 1 = 19.
double reachOf(const Filters& filters, double scale) {
  double reach = filters.glow ? filters.glow->radius : 0;
  if (const auto& shadow = filters.shadow)
    reach =
        std::max(reach, shadow->radius / 2 + std::max(std::abs(shadow->dx), std::abs(shadow->dy)));
  return std::ceil(reach * scale) + 1;
}

void applyFilters(const Bitmap& picture, const Filters& filters, double scale) {
  if (filters.colourMatrix) {
    for (int y = 0; y < picture.height(); ++y) {
      std::uint32_t* row = picture.row(y);
      for (int x = 0; x < picture.width(); ++x) row[x] = recoloured(row[x], *filters.colourMatrix);
    }
  }
  if (filters.glow) addGlow(picture, *filters.glow, scale);
  if (filters.shadow) addShadow(picture, *filters.shadow, scale);
  picture.markChanged();
}

}  // namespace tovila
