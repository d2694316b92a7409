#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include "engine/draw/Encoding.h"
#include "quindello/utils/PictureDecoding.h"

namespace tovila::quindello {
namespace {

using namespace std::string_literals;

std::string redPicture(const char* format) {
  g_autoptr(GdkPixbuf) pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 400, 200);
  gdk_pixbuf_fill(pixbuf, 0xFF0000FF);
  g_autofree char* bytes = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(pixbuf, &bytes, &size, format, nullptr, nullptr);
  return {bytes, size};
}

TEST(Pictures, AWholeFileIsShrunkToFitAndOneThatIsCutOffIsRefused) {
  for (const char* format : {"png", "jpeg"}) {
    const std::string file = redPicture(format);
    Bitmap bitmap = decodePicture(file, 100, false).bitmap;
    ASSERT_EQ(std::pair(bitmap.width(), bitmap.height()), std::pair(100, 50)) << format;
    EXPECT_EQ(bitmap.row(25)[50] & 0xFFF0F0F0, 0xFFF00000) << format;
    EXPECT_TRUE(decodePicture(file.substr(0, file.size() - 20), 100, false).bitmap.empty());
  }
}

TEST(Pictures, ThePackedNotesOfAPngNeverReachTheDecoder) {
  const std::string plain = encodePng(Bitmap(2, 2));
  std::string noted = plain;
  noted.insert(33, "\0\0\0\4zTXtbomb1234"s);
  EXPECT_EQ(pixelsOnly(noted), pixelsOnly(plain));
  EXPECT_EQ(pixelsOnly(noted).find("zTXt"), std::string::npos);
}

}  // namespace
}  // namespace tovila::quindello
