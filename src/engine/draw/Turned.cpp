#include "engine/draw/Turned.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace tovila {
namespace {

// Two pixels side by side, with room above each channel so that one multiplication weighs them all.
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little);
// Positions are stepped in 16.16 fixed point.
constexpr double kFixedOne = 65536;

Channels widen(std::uint64_t pixels) {
  return Channels(__builtin_shufflevector(Bytes(Halves{pixels, 0}), Bytes{}, 0, 16, 1, 17, 2, 18, 3,
                                          19, 4, 20, 5, 21, 6, 22, 7, 23));
}

std::uint32_t firstPixel(Channels pixels) {
  using Narrow = std::uint8_t __attribute__((vector_size(8)));
  return static_cast<std::uint32_t>(
      std::bit_cast<std::uint64_t>(__builtin_convertvector(pixels, Narrow)));
}

// The share of `b` runs from 0 to 256.
Channels mix(Channels a, Channels b, std::uint16_t share) {
  return ((a << 8) + (b - a) * share + 128) >> 8;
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

  // The pixel at `x` and its right neighbour.
  std::uint64_t pairAt(std::int64_t x, std::int64_t y) const {
    if (y < 0 || y >= height_) return 0;
    const std::uint32_t* row = pixels_ + y * width_;
    if (x >= 0 && x + 1 < width_) [[likely]] {
      std::uint64_t pair = 0;
      std::memcpy(&pair, row + x, sizeof pair);
      return pair;
    }
    if (x == -1) return std::uint64_t{row[0]} << 32;
    return x == width_ - 1 ? row[x] : 0;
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
  const auto weight = static_cast<std::uint16_t>(std::lround(alpha * 256));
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
      const std::uint64_t above = sampler.pairAt(u >> 16, v >> 16);
      const std::uint64_t below = sampler.pairAt(u >> 16, (v >> 16) + 1);
      if ((above | below) == 0) continue;
      const Channels pair = mix(widen(above), widen(below), v >> 8 & 0xFF);
      const Channels right = __builtin_shufflevector(pair, pair, 4, 5, 6, 7, 4, 5, 6, 7);
      const Channels pixel = mix(pair, right, u >> 8 & 0xFF) * weight >> 8;
      const Channels cover = __builtin_shufflevector(pixel, pixel, 3, 3, 3, 3, 4, 5, 6, 7);
      row[x] = firstPixel(pixel + (widen(row[x]) * (256 - cover) >> 8));
    }
  }
  cairo_surface_mark_dirty(target);
}

}  // namespace tovila
