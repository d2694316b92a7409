/*
 * Puts a text's length before its bytes and checks that length when reading back.
 */
#include "platform/CountedText.h"

namespace tovila {
namespace {

constexpr std::size_t kCountBytes = 2;
constexpr std::size_t kLongestText = 0xFFFF;

}  // namespace

std::optional<std::string> counted(std::string_view text) {
  if (text.size() > kLongestText) return std::nullopt;
  // A text of 300 bytes, 0x012C, starts with the bytes 0x01 and 0x2C.
  std::string file{static_cast<char>(text.size() >> 8), static_cast<char>(text.size() & 0xFF)};
  return file.append(text);
}

std::optional<std::string> uncounted(std::string_view file) {
  if (file.size() < kCountBytes) return std::nullopt;
  // Where char is signed, bytes from 0x80 up would otherwise turn negative and spoil the count.
  const auto byte = [file](int i) { return std::size_t{static_cast<unsigned char>(file[i])}; };
  const std::size_t count = byte(0) << 8 | byte(1);
  if (kCountBytes + count > file.size()) return std::nullopt;
  return std::string(file.substr(kCountBytes, count));
}

}  // namespace tovila
