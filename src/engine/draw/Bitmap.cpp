/*
 * Wraps Cairo image surfaces, four bytes a pixel, as handles that share ownership of one surface.
 * The other ways to make a bitmap here go through the constructor that takes a surface, which
 * reads the size back from it. The free functions at the end round rectangles and hand colours and
 * matrices to Cairo.
 */
#include "engine/draw/Bitmap.h"

#include <cairo.h>

namespace tovila {

Bitmap::Bitmap(cairo_surface_t* surface)
    : surface_(surface, cairo_surface_destroy),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)) {}

Bitmap::Bitmap(int width, int height)
    : Bitmap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Bitmap Bitmap::over(void* pixels, int width, int height, int stride) {
  return Bitmap(cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels),
                                                    CAIRO_FORMAT_RGB24, width, height, stride));
}

std::uint32_t* Bitmap::row(int y) const {
  const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface());
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()) + y * stride);
}

Bitmap Bitmap::rows(int top, int bottom) const {
  // The new surface points into this one's pixels without holding a reference to it. It keeps the
  // stride, so rows 2 to 5 give a bitmap 3 rows high.
  return Bitmap(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(row(top)), cairo_image_surface_get_format(surface()), width_,
      bottom - top, cairo_image_surface_get_stride(surface())));
}

void Bitmap::markChanged() const { cairo_surface_mark_dirty(surface()); }

Canvas Bitmap::canvas() const { return {cairo_create(surface()), cairo_destroy}; }

bool Bitmap::savePng(const std::string& path) const {
  return cairo_surface_write_to_png(surface(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Rect wholePixels(const Rect& area) {
  if (area.empty()) return {};
  // Rounding errors must not add a row.
  constexpr double kSlack = 1e-6;
  // The slack shrinks the area before it is rounded outward: a right edge of 7.0000001 stays 7,
  // while 7.2 becomes 8.
  return Rect::between(std::floor(area.x + kSlack), std::floor(area.y + kSlack),
                       std::ceil(area.right() - kSlack), std::ceil(area.bottom() - kSlack));
}

void setSource(cairo_t* canvas, Colour colour, double opacity) {
  cairo_set_source_rgba(canvas, colour.red(), colour.green(), colour.blue(), opacity);
}

void transform(cairo_t* canvas, const Matrix& matrix) {
  const cairo_matrix_t own{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
  cairo_transform(canvas, &own);
}

}  // namespace tovila
