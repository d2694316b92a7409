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

// The share of `b` runs from 0 to 256, in each channel.
Channels mix(Channels a, Channels b, Channels share) {
  return ((a << 8) + (b - a) * share + 128) >> 8;
}

Channels spread(std::uint16_t share) { return Channels{} + share; }

// Lays `over` (in the low four channels, or in all eight) over the pixels `under`.
std::uint64_t blend(Channels over, std::uint64_t under) {
  const Channels cover = __builtin_shufflevector(over, over, 3, 3, 3, 3, 7, 7, 7, 7);
  using Narrow = std::uint8_t __attribute__((vector_size(8)));
  return std::bit_cast<std::uint64_t>(
      __builtin_convertvector(over + (widen(under) * (256 - cover) >> 8), Narrow));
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

std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// The steps n in [0, count) at which least <= start + step × n < bound.
std::pair<int, int> within(std::int64_t start, std::int64_t step, std::int64_t least,
                           std::int64_t bound, int count) {
  if (step == 0) return start >= least && start < bound ? std::pair(0, count) : std::pair(0, 0);
  // n > (least - start) / step - 1 and n < (bound - start) / step, with the sides swapped when
  // the step is negative.
  std::int64_t from = floorDivide(least - start - 1, step) + 1;
  std::int64_t to = floorDivide(bound - start - 1, step) + 1;
  if (step < 0) {
    from = floorDivide(bound - start, step) + 1;
    to = floorDivide(least - start, step) + 1;
  }
  return {static_cast<int>(std::clamp<std::int64_t>(from, 0, count)),
          static_cast<int>(std::clamp<std::int64_t>(to, 0, count))};
}

// Walks one row of the target, sampling the source along a line in 16.16 fixed point.
class RowPainter {
 public:
  RowPainter(const Bitmap& source, std::int64_t du, std::int64_t dv, std::uint16_t weight)
      : pixels_(source.row(0)),
        width_(source.width()),
        height_(source.height()),
        du_(du),
        dv_(dv),
        weight_(weight) {}

  void paint(std::uint32_t* target, std::int64_t u, std::int64_t v, int count) const {
    // Inside, each pixel and the ones right of and below it are in the source.
    const auto [acrossFrom, acrossTo] = within(u, du_, 0, (width_ - 1) << 16, count);
    const auto [downFrom, downTo] = within(v, dv_, 0, (height_ - 1) << 16, count);
    const int from = std::max(acrossFrom, downFrom);
    const int to = std::max(from, std::min(acrossTo, downTo));
    paintEdge(target, u, v, from);
    paintInside(target + from, u + du_ * from, v + dv_ * from, to - from);
    paintEdge(target + to, u + du_ * to, v + dv_ * to, count - to);
  }

 private:
  // The pixel at `x` and its right neighbour, and nothing where they lie outside the source.
  std::uint64_t pairAt(std::int64_t x, std::int64_t y) const {
    if (y < 0 || y >= height_) return 0;
    const std::uint32_t* row = pixels_ + y * width_;
    if (x >= 0 && x + 1 < width_) return load(row + x);
    if (x == -1) return std::uint64_t{row[0]} << 32;
    return x == width_ - 1 ? row[x] : 0;
  }

  static std::uint64_t load(const std::uint32_t* pixels) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
  }

  // Two rows of two pixels, mixed down to a pair of pixels side by side.
  static Channels mixDown(std::uint64_t above, std::uint64_t below, std::int64_t v) {
    return mix(widen(above), widen(below), spread(v >> 8 & 0xFF));
  }

  void paintEdge(std::uint32_t* target, std::int64_t u, std::int64_t v, int count) const {
    for (int n = 0; n < count; ++n, u += du_, v += dv_) {
      const std::uint64_t above = pairAt(u >> 16, v >> 16);
      const std::uint64_t below = pairAt(u >> 16, (v >> 16) + 1);
      if ((above | below) == 0) continue;
      const Channels pair = mixDown(above, below, v);
      const Channels right = __builtin_shufflevector(pair, pair, 4, 5, 6, 7, 4, 5, 6, 7);
      const Channels pixel = mix(pair, right, spread(u >> 8 & 0xFF)) * weight_ >> 8;
      target[n] = static_cast<std::uint32_t>(blend(pixel, target[n]));
    }
  }

  // Two pixels at a time, where no sample can fall outside the source.
  void paintInside(std::uint32_t* target, std::int64_t u, std::int64_t v, int count) const {
    constexpr std::uint64_t kOpaque = 0xFF000000'FF000000;
    int n = 0;
    for (; n + 1 < count; n += 2, u += 2 * du_, v += 2 * dv_) {
      const std::int64_t u2 = u + du_, v2 = v + dv_;
      const std::uint32_t* first = pixels_ + (v >> 16) * width_ + (u >> 16);
      const std::uint32_t* second = pixels_ + (v2 >> 16) * width_ + (u2 >> 16);
      const std::uint64_t above = load(first), below = load(first + width_);
      const std::uint64_t above2 = load(second), below2 = load(second + width_);
      if ((above | below | above2 | below2) == 0) continue;
      const Channels pair = mixDown(above, below, v), pair2 = mixDown(above2, below2, v2);
      const Channels left = __builtin_shufflevector(pair, pair2, 0, 1, 2, 3, 8, 9, 10, 11);
      const Channels right = __builtin_shufflevector(pair, pair2, 4, 5, 6, 7, 12, 13, 14, 15);
      const auto share = static_cast<std::uint16_t>(u >> 8 & 0xFF);
      const auto share2 = static_cast<std::uint16_t>(u2 >> 8 & 0xFF);
      const Channels pixels =
          mix(left, right, Channels{share, share, share, share, share2, share2, share2, share2}) *
              weight_ >>
          8;
      std::uint64_t under = 0;
      // What is wholly opaque hides what is under it.
      if (weight_ < 256 || (above & below & above2 & below2 & kOpaque) != kOpaque)
        under = load(target + n);
      const std::uint64_t painted = blend(pixels, under);
      std::memcpy(target + n, &painted, sizeof painted);
    }
    paintEdge(target + n, u, v, count - n);
  }

  const std::uint32_t* pixels_;
  std::int64_t width_;
  std::int64_t height_;
  std::int64_t du_;
  std::int64_t dv_;
  std::uint16_t weight_;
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

  const Matrix back = placing.inverse();
  const std::int64_t du = std::llround(back.a * kFixedOne), dv = std::llround(back.b * kFixedOne);
  const RowPainter painter(source, du, dv, static_cast<std::uint16_t>(std::lround(alpha * 256)));
  for (int y = 0; y < area.height; ++y, row += stride) {
    // Pixels are sampled at their middles.
    const Point start = back.apply(Point{area.x + 0.5, area.y + y + 0.5}) - Point{0.5, 0.5};
    double first = 0, last = area.width;
    confine(start.x, back.a, source.width(), first, last);
    confine(start.y, back.b, source.height(), first, last);
    if (first >= last) continue;
    painter.paint(row + static_cast<int>(first),
                  static_cast<std::int64_t>((start.x + first * back.a) * kFixedOne),
                  static_cast<std::int64_t>((start.y + first * back.b) * kFixedOne),
                  static_cast<int>(last) - static_cast<int>(first));
  }
  cairo_surface_mark_dirty(target);
}

}  // namespace tovila
