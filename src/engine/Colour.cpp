/*
 * Turns a palette name or hex digits into a colour, and a colour back into hex text. Palette names
 * are matched first and exactly, so "Pink" is no colour.
 */
#include "engine/Colour.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <utility>

namespace tovila {
namespace {

constexpr std::pair<std::string_view, Colour> kPalette[] = {
    {"cocoa", kCocoa},          {"cream", kCream},       {"pink", {0xFF8FB1}},
    {"strawberry", {0xF0465A}}, {"mint", {0x8FE0C8}},    {"sky", {0x9ED8F5}},
    {"butter", {0xFFD966}},     {"caramel", {0xE39B4B}}, {"chocolate", {0x7A4530}},
    {"lilac", {0xC3A6F0}},      {"white", {0xFFFFFF}},   {"black", {0x000000}},
};

}  // namespace

std::optional<Colour> Colour::parse(std::string_view text) {
  for (const auto& [name, colour] : kPalette)
    if (name == text) return colour;
  if ((text.size() != 7 && text.size() != 4) || text[0] != '#') return std::nullopt;
  std::uint32_t rgb = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end, so "#12345G" is refused rather than read as five digits.
  if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return std::nullopt;
  // Doubles each digit: "#F80" spreads to 0x0F0800, and times 0x11 gives 0xFF8800.
  if (text.size() == 4) rgb = ((rgb & 0xF00) << 8 | (rgb & 0xF0) << 4 | (rgb & 0xF)) * 0x11;
  return Colour{rgb};
}

std::string Colour::hex() const {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%06X", rgb & 0xFFFFFF);
  return text.data();
}

}  // namespace tovila
