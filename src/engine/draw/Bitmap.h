// Pixels in memory (premultiplied ARGB). Copies share them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Colour.h"
#include "engine/Geometry.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace tovila {

using Canvas = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

class Bitmap {
 public:
  Bitmap() = default;
  // Transparent.
  Bitmap(int width, int height);
  // Draws into someone else's pixels, which have no alpha and must outlive it.
  static Bitmap over(void* pixels, int width, int height, int stride);

  bool empty() const { return width_ == 0 || height_ == 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t bytes() const { return std::size_t{4} * width_ * height_; }
  std::uint32_t* row(int y) const;
  // Some of the rows, as a bitmap that must not outlive this one.
  Bitmap rows(int top, int bottom) const;
  // Call after writing through `row`.
  void markChanged() const;

  cairo_surface_t* surface() const { return surface_.get(); }
  Canvas canvas() const;
  bool savePng(const std::string& path) const;

 private:
  explicit Bitmap(cairo_surface_t* surface);

  std::shared_ptr<cairo_surface_t> surface_;
  int width_ = 0;
  int height_ = 0;
};

// The smallest rectangle of whole pixels that holds `area`.
Rect wholePixels(const Rect& area);
void setSource(cairo_t* canvas, Colour colour, double opacity = 1);
void transform(cairo_t* canvas, const Matrix& matrix);

}  // namespace tovila
