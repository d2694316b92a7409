/*
 * Converts between UTF-8 and whole code points, and cuts text at line feeds, so that callers can
 * index and replace characters without splitting a multi-byte sequence.
 */
#include "localisation/Characters.h"

#include <glib.h>

namespace tovila {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  if (text.empty()) return characters;
  // Malformed bytes are replaced in a new terminated copy, so the loop can step by whole
  // characters; the copy must be freed here.
  gchar* valid = g_utf8_make_valid(text.data(), std::ssize(text));
  for (const gchar* at = valid; *at; at = g_utf8_next_char(at)) characters += g_utf8_get_char(at);
  g_free(valid);
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    char bytes[6];
    text.append(bytes, g_unichar_to_utf8(character, bytes));
  }
  return text;
}

std::vector<std::u32string> linesOf(std::u32string_view characters) {
  // Starting with one line gives an empty text one empty line, and "a\n" two lines.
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
