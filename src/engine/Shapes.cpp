/*
 * Paints a filled box and a stretched bitmap with cairo, and works out which part of the box its
 * round corners leave whole.
 */
#include "engine/Shapes.h"

#include <cairo.h>

#include <algorithm>
#include <numbers>

namespace tovila {

Rect Box::solidBounds() const {
  // Half the shorter side is the most a corner can take: a 40 by 20 box with radius 15 gets 10.
  const double radius = std::min({radius_, area_.width / 2, area_.height / 2});
  return area_.grown(-radius);
}

void Box::paint(cairo_t* canvas, double opacity) const {
  const double radius = std::min({radius_, area_.width / 2, area_.height / 2});
  if (radius > 0) {
    constexpr double kQuarter = std::numbers::pi / 2;
    const Rect inner = area_.grown(-radius);
    // Cairo joins each arc to the one before with a straight line, and the fill closes the last
    // side.
    cairo_arc(canvas, inner.right(), inner.bottom(), radius, 0, kQuarter);
    cairo_arc(canvas, inner.x, inner.bottom(), radius, kQuarter, 2 * kQuarter);
    cairo_arc(canvas, inner.x, inner.y, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(canvas, inner.right(), inner.y, radius, 3 * kQuarter, 4 * kQuarter);
  } else {
    cairo_rectangle(canvas, area_.x, area_.y, area_.width, area_.height);
  }
  setSource(canvas, colour_, opacity);
  cairo_fill(canvas);
}

void Image::paint(cairo_t* canvas, double opacity) const {
  if (bitmap_.empty() || area_.empty()) return;
  cairo_translate(canvas, area_.x, area_.y);
  cairo_scale(canvas, area_.width / bitmap_.width(), area_.height / bitmap_.height());
  cairo_set_source_surface(canvas, bitmap_.surface(), 0, 0);
  // The filter belongs to the source pattern, so it has to be set after the surface has become the
  // source.
  cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(canvas, opacity);
}

}  // namespace tovila
