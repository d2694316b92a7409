#include "engine/draw/Turned.h"

#include <cairo.h>

namespace tovila {
namespace {

// A pixel with room above each channel, so that one multiplication weighs all four.
using Wide = std::uint64_t;
constexpr Wide kChannels = 0x00FF00FF00FF00FF;
constexpr Wide kHalves = 0x0080008000800080;
constexpr double kFixedOne = 65536;

Wide widen(std::uint32_t pixel) { return (pixel | Wide{pixel} << 24) & kChannels; }
std::uint32_t narrow(Wide pixel) { return static_cast<std::uint32_t>(pixel | pixel >> 24); }
// Weights run from 0 to 256.
Wide weigh(Wide pixel, Wide weight) { return pixel * weight >> 8 & kChannels; }
Wide mix(Wide a, Wide b, Wide share) {
  return (a * (256 - share) + b * share + kHalves) >> 8 & kChannels;
}

// Narrows [first, last) to the steps at which start + step × n lies between -1 and `size`.
void confine(double start, double step, int size, double& first, double& last) {
  if (step == 0) {
    if (start <= -1 || start >= size) last = first;
    return;
  }
  const auto [low, high] = std::minmax({(-1 - start) / step, (size - start) / step});
  first = std::max(first, std::ceil(low));
  last = std::min(last, std::floor(high) + 1);
}

class Sampler {
 public:
  explicit Sampler(const Bitmap& source)
      : pixels_(source.row(0)), width_(source.width()), height_(source.height()) {}

  // At a position in 16.16 fixed point.
  Wide at(std::int64_t u, std::int64_t v) const {
    const std::int64_t x = u >> 16, y = v >> 16;
    const bool inside = x >= 0 && y >= 0 && x + 1 < width_ && y + 1 < height_;
    const auto pixel = [&](std::int64_t column, std::int64_t row) {
      const bool there = inside || (column >= 0 && row >= 0 && column < width_ && row < height_);
      return there ? pixels_[row * width_ + column] : 0;
    };
    const std::uint32_t a = pixel(x, y), b = pixel(x + 1, y), c = pixel(x, y + 1),
                        d = pixel(x + 1, y + 1);
    // Most of a picture is flat colour, or empty.
    if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) return widen(a);
    const Wide across = u >> 8 & 0xFF;
    return mix(mix(widen(a), widen(b), across), mix(widen(c), widen(d), across), v >> 8 & 0xFF);
  }

 private:
  const std::uint32_t* pixels_;
  std::int64_t width_;
  std::int64_t height_;
};

}  // namespace

void paintTurned(cairo_t* canvas, const Rect& area, const Bitmap& source, const Matrix& placing,
                 double alpha) {
  // A canvas that has failed has no pixels.
  if (cairo_status(canvas) != CAIRO_STATUS_SUCCESS) return;
  cairo_surface_t* target = cairo_get_target(canvas);
  cairo_surface_flush(target);
  Point corner{area.x, area.y};
  cairo_user_to_device(canvas, &corner.x, &corner.y);
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(target) / 4;
  auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target)) +
              std::lround(corner.y) * stride + std::lround(corner.x);

  const Sampler sampler(source);
  const Matrix back = placing.inverse();
  const auto weight = static_cast<Wide>(std::lround(alpha * 256));
  const std::int64_t du = std::llround(back.a * kFixedOne), dv = std::llround(back.b * kFixedOne);
  for (int y = 0; y < area.height; ++y, row += stride) {
    // Pixels are sampled at their middles.
    const Point start = back.apply(Point{area.x + 0.5, area.y + y + 0.5}) - Point{0.5, 0.5};
    double first = 0, last = area.width;
    confine(start.x, back.a, source.width(), first, last);
    confine(start.y, back.b, source.height(), first, last);
    if (first >= last) continue;
    auto u = static_cast<std::int64_t>((start.x + first * back.a) * kFixedOne);
    auto v = static_cast<std::int64_t>((start.y + first * back.b) * kFixedOne);
    for (auto x = static_cast<int>(first), end = static_cast<int>(last); x < end;
         ++x, u += du, v += dv) {
      Wide pixel = sampler.at(u, v);
      if (pixel == 0) continue;
      if (weight < 256) pixel = weigh(pixel, weight);
      const Wide cover = pixel >> 48;
      row[x] = narrow(cover == 255 ? pixel : pixel + weigh(widen(row[x]), 256 - cover));
    }
  }
  cairo_surface_mark_dirty(target);
}

}  // namespace tovila
