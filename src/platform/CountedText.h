// The form in which texts are kept in files: a 16-bit big-endian byte count, then that many bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovila {

// None for a text that is too long for its count.
std::optional<std::string> counted(std::string_view text);
// None for a file that is cut off.
std::optional<std::string> uncounted(std::string_view file);

}  // namespace tovila
