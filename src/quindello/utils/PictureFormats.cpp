#include "quindello/utils/PictureFormats.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <string>
// The JPEG library's headers need <cstdio> before them.
#include <jerror.h>
#include <jpeglib.h>

#include "quindello/utils/PictureDecoding.h"

namespace tovila::quindello {
namespace {

// Far more than any encoder writes. A file can repeat a small scan by the ten thousand, and each
// scan takes the decoder over the whole picture again.
constexpr int kMostScans = 100;

bool tooLarge(unsigned width, unsigned height) {
  return std::max(width, height) > static_cast<unsigned>(kLongestPictureSide);
}

struct JpegReader {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  jpeg_progress_mgr progress{};
  std::jmp_buf failed{};
};

[[noreturn]] void stop(j_common_ptr info) {
  std::longjmp(static_cast<JpegReader*>(info->client_data)->failed, 1);
}

// The decoder makes up an end for a file that is cut off, and only warns about it.
void warned(j_common_ptr info, int level) {
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) stop(info);
}

void progressed(j_common_ptr info) {
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans) stop(info);
}

// Such files are written with their ink inverted.
void cmykToRgb(GdkPixbuf* pixbuf) {
  const int width = gdk_pixbuf_get_width(pixbuf);
  for (int y = 0; y < gdk_pixbuf_get_height(pixbuf); ++y) {
    guchar* pixel = gdk_pixbuf_get_pixels(pixbuf) +
                    static_cast<std::ptrdiff_t>(y) * gdk_pixbuf_get_rowstride(pixbuf);
    for (int x = 0; x < width; ++x, pixel += 4) {
      const unsigned black = pixel[3];
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<guchar>(pixel[channel] * black / 255);
      pixel[3] = 255;
    }
  }
}

// Runs before any pixels are set aside. A size of nothing makes the loader give up.
void refuseLarge(GdkPixbufLoader* loader, int width, int height, gpointer) {
  if (std::max(width, height) > kLongestPictureSide) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

// The file with its first picture only; nothing if the file is cut off. An animation can hold
// thousands of pictures more, which the library would all read.
std::string firstPictureOf(std::string_view gif) {
  const auto byte = [gif](std::size_t at) {
    return at < gif.size() ? static_cast<unsigned char>(gif[at]) : 0U;
  };
  const auto colourTable = [](unsigned flags) {
    return flags & 0x80 ? 3U << ((flags & 7) + 1) : 0U;
  };
  std::size_t at = 13 + colourTable(byte(10));
  // Data comes in blocks, each led by its length, and ends with an empty one.
  const auto passBlocks = [&] {
    while (at < gif.size() && gif[at] != 0) at += byte(at) + 1;
    return at++ < gif.size();
  };
  std::size_t firstEnd = 0;
  while (at < gif.size()) {
    const unsigned kind = byte(at);
    if (kind == ';') return firstEnd > 0 ? std::string(gif.substr(0, firstEnd)) + ';' : "";
    if (kind == '!')
      at += 2;
    else if (kind == ',')
      at += 11 + colourTable(byte(at + 9));
    else
      return {};
    if (!passBlocks()) return {};
    if (kind == ',' && firstEnd == 0) firstEnd = at;
  }
  return {};
}

}  // namespace

GdkPixbuf* readPng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  if (tooLarge(image.width, image.height)) {
    png_image_free(&image);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(image.width),
                                     static_cast<int>(image.height));
  // Reads on to the file's closing chunk.
  if (!pixbuf || !png_image_finish_read(&image, nullptr, gdk_pixbuf_get_pixels(pixbuf),
                                        gdk_pixbuf_get_rowstride(pixbuf), nullptr)) {
    png_image_free(&image);
    g_clear_object(&pixbuf);
  }
  return pixbuf;
}

// The library reports failures by a long jump, which must cross nothing that has a destructor.
GdkPixbuf* readJpeg(std::string_view bytes, int side) {
  JpegReader reader;
  jpeg_decompress_struct& info = reader.info;
  info.err = jpeg_std_error(&reader.errors);
  reader.errors.error_exit = stop;
  reader.errors.emit_message = warned;
  info.client_data = &reader;
  reader.progress.progress_monitor = progressed;
  GdkPixbuf* volatile pixbuf = nullptr;
  if (setjmp(reader.failed)) {
    jpeg_destroy_decompress(&info);
    if (pixbuf) g_object_unref(pixbuf);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  info.progress = &reader.progress;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  if (tooLarge(info.image_width, info.image_height)) stop(reinterpret_cast<j_common_ptr>(&info));
  // The decoder shrinks by eighths for much less work than a full decode.
  const unsigned longest = std::max(info.image_width, info.image_height);
  info.scale_num = 1;
  info.scale_denom = 1;
  while (info.scale_denom < 8 && longest / (info.scale_denom * 2) >= static_cast<unsigned>(side))
    info.scale_denom *= 2;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, static_cast<int>(info.output_width),
                          static_cast<int>(info.output_height));
  if (!pixbuf) stop(reinterpret_cast<j_common_ptr>(&info));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = gdk_pixbuf_get_pixels(pixbuf) +
                   std::size_t{info.output_scanline} * gdk_pixbuf_get_rowstride(pixbuf);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  if (cmyk) cmykToRgb(pixbuf);
  return pixbuf;
}

GdkPixbuf* readGif(std::string_view bytes) {
  const std::string first = firstPictureOf(bytes);
  if (first.empty()) return nullptr;
  g_autoptr(GdkPixbufLoader) loader = gdk_pixbuf_loader_new_with_type("gif", nullptr);
  if (!loader) return nullptr;
  g_signal_connect(loader, "size-prepared", G_CALLBACK(refuseLarge), nullptr);
  const bool written = gdk_pixbuf_loader_write(
      loader, reinterpret_cast<const guchar*>(first.data()), first.size(), nullptr);
  // The library itself refuses a picture that it has not read to its end.
  const bool whole = gdk_pixbuf_loader_close(loader, nullptr) && written;
  GdkPixbuf* pixbuf = whole ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  return pixbuf ? GDK_PIXBUF(g_object_ref(pixbuf)) : nullptr;
}

}  // namespace tovila::quindello
