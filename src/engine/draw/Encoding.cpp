/*
 * Makes PNG bytes with Cairo, gathering its chunks in a string, and JPEG bytes with GdkPixbuf.
 * JPEG has no alpha, so the pixels are first laid on white in an RGB buffer.
 */
#include "engine/draw/Encoding.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <stdexcept>

namespace tovila {

std::string encodePng(const Bitmap& bitmap) {
  std::string bytes;
  const auto append = [](void* to, const unsigned char* data, unsigned size) {
    static_cast<std::string*>(to)->append(data, data + size);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(bitmap.surface(), append, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
  g_autoptr(GdkPixbuf) flat =
      gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, bitmap.width(), bitmap.height());
  const std::ptrdiff_t stride = gdk_pixbuf_get_rowstride(flat);
  for (int y = 0; y < bitmap.height(); ++y) {
    const std::uint32_t* from = bitmap.row(y);
    guchar* to = gdk_pixbuf_get_pixels(flat) + y * stride;
    for (int x = 0; x < bitmap.width(); ++x) {
      // Colours are premultiplied, so adding the missing alpha to each channel blends with white:
      // 0x80800000 has alpha 128 and white 127, which gives red 255, green 127 and blue 127.
      const std::uint32_t white = 255 - (from[x] >> 24);
      for (const int shift : {16, 8, 0}) *to++ = static_cast<guchar>((from[x] >> shift) + white);
    }
  }

  g_autofree char* bytes = nullptr;
  gsize size = 0;
  g_autoptr(GError) error = nullptr;
  if (!gdk_pixbuf_save_to_buffer(flat, &bytes, &size, "jpeg", &error, "quality",
                                 std::to_string(quality).c_str(), nullptr))
    throw std::runtime_error(error->message);
  // The string copies the bytes before `bytes` is freed on return.
  return {bytes, size};
}

}  // namespace tovila
