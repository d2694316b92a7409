// UTF-8 texts as sequences of whole characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovila {

// In both, bytes that are not UTF-8 become the replacement character.
std::string validUtf8(std::string_view bytes);
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
// Split at each LF.
std::vector<std::u32string> linesOf(std::u32string_view characters);

}  // namespace tovila
