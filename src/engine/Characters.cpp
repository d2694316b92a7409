/*
 * Converts between UTF-8 and whole characters with GLib, repairing the bytes before decoding them.
 */
#include "engine/Characters.h"

#include <glib.h>

namespace tovila {

std::string validUtf8(std::string_view bytes) {
  // An empty view may hold a null pointer, hence the "". GLib's copy is freed on return, after the
  // string has been made from it.
  g_autofree char* valid = g_utf8_make_valid(bytes.empty() ? "" : bytes.data(), std::ssize(bytes));
  return valid;
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  const std::string valid = validUtf8(text);
  for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at))
    characters += static_cast<char32_t>(g_utf8_get_char(at));
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    // Six bytes are the most that g_unichar_to_utf8 writes, and it adds no terminator.
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(character, bytes));
  }
  return text;
}

std::vector<std::u32string> linesOf(std::u32string_view characters) {
  // Starts with one line, so an empty text gives one empty line and "a\n" gives "a" and an empty
  // one.
  std::vector<std::u32string> lines(1);
  for (const char32_t character : characters) {
    if (character == '\n')
      lines.emplace_back();
    else
      lines.back() += character;
  }
  return lines;
}

}  // namespace tovila
