/*
 * Turns the bytes of a picture file into a bitmap in one pass: the first bytes choose a reader,
 * the reader's pixbuf is shrunk to the side asked for, and its pixels are copied into the engine's
 * format. A failure at any of these steps comes back as a text in `error` beside an empty bitmap.
 * No state is kept between calls.
 */
#include "quindello/utils/PictureDecoding.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>

#include "engine/draw/Encoding.h"
#include "quindello/utils/PictureFormats.h"

namespace tovila::quindello {
namespace {

// Left to guess, the library would also read formats that can refer to other files.
enum class Format { Png, Jpeg, Gif, Other };

Format formatOf(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return Format::Png;
  if (bytes.starts_with("\xFF\xD8")) return Format::Jpeg;
  return bytes.starts_with("GIF8") ? Format::Gif : Format::Other;
}

GdkPixbuf* read(std::string_view bytes, int side) {
  switch (formatOf(bytes)) {
    case Format::Png: return readPng(pixelsOnly(bytes));
    // Only this reader takes `side`, as it can shrink while decoding. It may stop short of the
    // goal: 1800 pixels for a side of 500 come out as 900, and `fitted` does the rest.
    case Format::Jpeg: return readJpeg(bytes, side);
    case Format::Gif: return readGif(bytes);
    case Format::Other: return nullptr;
  }
  return nullptr;
}

// A larger picture is shrunk to fit a square of `side` pixels.
GdkPixbuf* fitted(GdkPixbuf* pixbuf, int side) {
  const int width = gdk_pixbuf_get_width(pixbuf);
  const int height = gdk_pixbuf_get_height(pixbuf);
  const int longest = std::max(width, height);
  // The added reference gives the caller one of its own in both cases, to release apart from the
  // one on `pixbuf`.
  if (longest <= side) return GDK_PIXBUF(g_object_ref(pixbuf));
  // A thin picture keeps at least one pixel: 2000 by 10 for a side of 100 would otherwise become
  // 100 by 0.
  return gdk_pixbuf_scale_simple(pixbuf, std::max(1, width * side / longest),
                                 std::max(1, height * side / longest), GDK_INTERP_BILINEAR);
}

Bitmap bitmapOf(const GdkPixbuf* pixbuf) {
  Bitmap bitmap(gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf));
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const std::ptrdiff_t stride = gdk_pixbuf_get_rowstride(pixbuf);
  for (int y = 0; y < bitmap.height(); ++y) {
    // Rows are found by the stride, as they may be padded beyond width times channels.
    const guint8* pixel = gdk_pixbuf_read_pixels(pixbuf) + y * stride;
    std::uint32_t* row = bitmap.row(y);
    for (int x = 0; x < bitmap.width(); ++x, pixel += channels) {
      const std::uint32_t alpha = channels == 4 ? pixel[3] : 255;
      // Colours are stored multiplied by their alpha: 200 at alpha 128 becomes 100.
      const auto part = [&](int channel) { return pixel[channel] * alpha / 255; };
      row[x] = alpha << 24 | part(0) << 16 | part(1) << 8 | part(2);
    }
  }
  bitmap.markChanged();
  return bitmap;
}

}  // namespace

std::string pixelsOnly(std::string_view png) {
  constexpr std::size_t kSignature = 8;
  constexpr std::size_t kChunkFrame = 12;  // length, name and checksum
  std::string kept(png.substr(0, kSignature));
  png.remove_prefix(kept.size());
  // Each pass takes off at least a chunk's frame, so the loop ends; a rest shorter than that is
  // dropped.
  while (png.size() >= kChunkFrame) {
    std::size_t length = 0;
    for (const unsigned char byte : png.substr(0, 4)) length = length << 8 | byte;
    // A length beyond the end of the file is cut to what is left, which makes this the last chunk.
    const std::string_view chunk = png.substr(0, length + kChunkFrame);
    // A capital first letter marks a chunk that decoders must understand. Of the others only
    // "tRNS" stays, since it holds transparency and so changes the pixels.
    if (g_ascii_isupper(chunk[4]) || chunk.substr(4, 4) == "tRNS") kept += chunk;
    png.remove_prefix(chunk.size());
  }
  return kept;
}

Decoded decodePicture(const std::string& bytes, int side, bool withPng) {
  if (bytes.size() > kMostPictureBytes) return {.error = "the picture's file is too large"};
  if (formatOf(bytes) == Format::Other) return {.error = "not a picture"};
  g_autoptr(GdkPixbuf) whole = read(bytes, side);
  g_autoptr(GdkPixbuf) pixbuf = whole ? fitted(whole, side) : nullptr;
  if (!pixbuf) return {.error = "the picture is damaged or too large"};
  const Bitmap bitmap = bitmapOf(pixbuf);
  return {.bitmap = bitmap, .png = withPng ? encodePng(bitmap) : ""};
}

}  // namespace tovila::quindello
