/*
 * Builds small PNG, JPEG and GIF files in memory and checks what decodePicture makes of them
 * whole, cut short or tampered with, and what pixelsOnly leaves of a PNG. An empty bitmap is the
 * sign of a refusal. Files are held as byte strings, so that a test can cut them or insert into
 * them. Literals that contain zero bytes need the s suffix, as a plain literal would end at the
 * first zero.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>
// The JPEG library's header needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/draw/Encoding.h"
#include "quindello/utils/PictureDecoding.h"

namespace tovila::quindello {
namespace {

using namespace std::string_literals;

std::string redPicture(const char* format) {
  g_autoptr(GdkPixbuf) pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 400, 200);
  // gdk-pixbuf takes this colour as RGBA, whereas the rows of a Bitmap are compared as ARGB below.
  gdk_pixbuf_fill(pixbuf, 0xFF0000FF);
  g_autofree char* bytes = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(pixbuf, &bytes, &size, format, nullptr, nullptr);
  return {bytes, size};
}

// A file that is shown a little more sharply with each of its scans.
std::string progressiveJpeg(int side) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // The library allocates this buffer itself and leaves it to the caller to free. The pointer and
  // the size are final only after jpeg_finish_compress, so the copy is made after that.
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = info.image_height = static_cast<JDIMENSION>(side);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(side) * 3);
  // The values wrap at 256, so byte 37 holds 259 - 256 = 3. The uneven row gives the later scans
  // some detail to encode.
  for (std::size_t x = 0; x < row.size(); ++x) row[x] = static_cast<unsigned char>(x * 7);
  for (JSAMPROW rows = row.data(); info.next_scanline < info.image_height;)
    jpeg_write_scanlines(&info, &rows, 1);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string file(reinterpret_cast<char*>(bytes), size);
  free(bytes);
  return file;
}

// The same file with its smallest scan, and the tables before it, read again and again.
std::string withRepeatedScan(const std::string& jpeg, int repeats) {
  std::vector<std::size_t> scanEnds;
  for (std::size_t at = jpeg.find("\xFF\xDA"); at != jpeg.npos; at = jpeg.find("\xFF\xDA", at)) {
    // A marker within the data is a byte 0xFF followed by neither 0 nor a restart.
    for (at += 2; at + 1 < jpeg.size(); ++at) {
      // Without the cast, a signed char would make 0xD0 and above negative, and the range test
      // would fail.
      const auto next = static_cast<unsigned char>(jpeg[at + 1]);
      if (jpeg[at] == '\xFF' && next != 0 && (next < 0xD0 || next > 0xD7)) break;
    }
    // Here the index stands on the marker that ends the scan, so two neighbouring ends enclose one
    // later scan with its tables. The first scan is never a candidate, as its piece would include
    // the file's header.
    scanEnds.push_back(at);
  }
  std::string smallest = jpeg;
  for (std::size_t i = 1; i < scanEnds.size(); ++i) {
    const std::string scan = jpeg.substr(scanEnds[i - 1], scanEnds[i] - scanEnds[i - 1]);
    if (scan.size() < smallest.size()) smallest = scan;
  }
  // The last scan ends where the closing mark begins. The cut removes that mark, and it is put
  // back after the repeats.
  std::string hostile = jpeg.substr(0, scanEnds.back());
  for (int i = 0; i < repeats; ++i) hostile += smallest;
  return hostile + "\xFF\xD9";
}

TEST(Pictures, AWholeFileIsShrunkToFitAndOneThatIsCutOffIsRefused) {
  for (const char* format : {"png", "jpeg"}) {
    const std::string file = redPicture(format);
    Bitmap bitmap = decodePicture(file, 100, false).bitmap;
    ASSERT_EQ(std::pair(bitmap.width(), bitmap.height()), std::pair(100, 50)) << format;
    // JPEG is lossy, so the mask ignores the low four bits of each colour: 0xFFFE0000 still counts
    // as red.
    EXPECT_EQ(bitmap.row(25)[50] & 0xFFF0F0F0, 0xFFF00000) << format;
    EXPECT_TRUE(decodePicture(file.substr(0, file.size() - 20), 100, false).bitmap.empty());
  }
}

// A file may hold its closing mark early, in a note or in the small picture that cameras embed.
TEST(Pictures, AFileCutOffAfterACopyOfItsClosingMarkIsRefused) {
  // Offset 33 in the PNG follows its 8-byte signature and 25-byte header chunk; offset 2 in the
  // JPEG follows its opening marker. The JPEG note's length of 4 includes the length field itself,
  // which leaves two bytes for the false closing mark.
  const struct {
    const char* format;
    std::size_t at;
    std::string note;
  } cases[] = {
      {"png", 33, "\0\0\0\4tEXtIEND1234"s},
      {"jpeg", 2, "\xFF\xFE\0\4\xFF\xD9"s},
  };
  for (const auto& [format, at, note] : cases) {
    std::string file = redPicture(format);
    file.insert(at, note);
    EXPECT_FALSE(decodePicture(file, 100, false).bitmap.empty()) << format;
    EXPECT_TRUE(decodePicture(file.substr(0, file.size() * 2 / 3), 100, false).bitmap.empty())
        << format;
  }
}

TEST(Pictures, AProgressiveJpegIsReadButNotOneThatRepeatsItsScansWithoutEnd) {
  const std::string progressive = progressiveJpeg(64);
  EXPECT_EQ(decodePicture(progressive, 32, false).bitmap.width(), 32);
  EXPECT_EQ(decodePicture(withRepeatedScan(progressive, 10), 32, false).bitmap.width(), 32);
  EXPECT_TRUE(decodePicture(withRepeatedScan(progressive, 500), 32, false).bitmap.empty());
}

// One red picture and one blue, each of a single pixel.
TEST(Pictures, AnAnimationShowsItsFirstPictureAndACutOffOneNothing) {
  const std::string screen = "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\xFF"s;
  // The bytes 0x44 and 0x01 hold 3-bit codes, lowest bits first: 4 clears the table, 0 is the
  // first colour, 5 ends the data. With 0x4C the middle code is 1, the second colour.
  const std::string red = ",\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"s;
  const std::string blue = ",\0\0\0\0\1\0\1\0\0\2\2\x4C\1\0"s;
  const Bitmap first = decodePicture(screen + red + blue + blue + ";", 100, false).bitmap;
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.row(0)[0], 0xFFFF0000);
  for (const std::string& cut :
       {screen + red + blue.substr(0, 12), screen + red.substr(0, 12) + ";"})
    EXPECT_TRUE(decodePicture(cut, 100, false).bitmap.empty());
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
