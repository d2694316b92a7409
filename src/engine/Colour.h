// Colours, and the game's palette by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tovila {

struct Colour {
  std::uint32_t rgb = 0;

  // Reads "#RRGGBB", "#RGB" or a palette name.
  static std::optional<Colour> parse(std::string_view text);

  double red() const { return (rgb >> 16 & 0xFF) / 255.0; }
  double green() const { return (rgb >> 8 & 0xFF) / 255.0; }
  double blue() const { return (rgb & 0xFF) / 255.0; }
  std::string hex() const;
  auto operator<=>(const Colour&) const = default;
};

inline constexpr Colour kCocoa{0x5B3326};
inline constexpr Colour kCream{0xFFFDF7};

}  // namespace tovila
