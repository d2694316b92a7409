#include "quindello/utils/PictureFormats.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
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
    guchar* pixel = gdk_pixbuf_get_pixels(pixbuf) + y * gdk_pixbuf_get_rowstride(pixbuf);
    for (int x = 0; x < width; ++x, pixel += 4) {
      const unsigned black = pixel[3];
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<guchar>(pixel[channel] * black / 255);
      pixel[3] = 255;
    }
  }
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
    JSAMPROW row =
        gdk_pixbuf_get_pixels(pixbuf) + info.output_scanline * gdk_pixbuf_get_rowstride(pixbuf);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  if (cmyk) cmykToRgb(pixbuf);
  return pixbuf;
}

}  // namespace tovila::quindello
