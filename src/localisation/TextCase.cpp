/*
 * Changes the case of a text by decoding it, mapping single characters and encoding it again. The
 * first-letter modes share one loop, where the word rule decides which characters count as
 * beginnings.
 */
#include "localisation/TextCase.h"

#include <glib.h>

#include <algorithm>

#include "engine/Characters.h"

namespace tovila {
namespace {

bool startsWord(char32_t before, char32_t character, WordStart rule) {
  if (rule == WordStart::AnyAfterBlank) return before == ' ' && character != ' ';
  // g_ascii_isspace looks at one byte only. Without the limit, U+0120 would be cut to 0x20 and
  // pass for a blank.
  return before < 0x80 && g_ascii_isspace(before) && character >= 'a' && character <= 'z';
}

}  // namespace

TextCase textCaseNamed(std::string_view name) {
  if (name == "caseUp") return TextCase::Up;
  if (name == "caseLow") return TextCase::Low;
  if (name == "caseUpFirst") return TextCase::UpFirst;
  if (name == "caseUpFirstAll") return TextCase::UpFirstAll;
  return TextCase::No;
}

std::string inCase(std::string_view text, TextCase mode, WordStart wordStart) {
  std::u32string characters = decodeUtf8(text);
  if (mode == TextCase::Up || mode == TextCase::Low) {
    std::ranges::transform(characters, characters.begin(),
                           mode == TextCase::Up ? g_unichar_toupper : g_unichar_tolower);
  } else if (mode != TextCase::No) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
      // The beginning of the text counts as following a blank.
      if (!startsWord(i == 0 ? U' ' : characters[i - 1], characters[i], wordStart)) continue;
      characters[i] = g_unichar_toupper(characters[i]);
      // Stops at the first beginning found: "7 red apples" becomes "7 Red apples" under
      // AsciiAfterSpace, but stays unchanged under AnyAfterBlank, where the 7 is already the
      // beginning.
      if (mode == TextCase::UpFirst) break;
    }
  }
  return encodeUtf8(characters);
}

}  // namespace tovila
