// Boils a web page down to its text and the few tags that shape it, without their attributes.
//
// The HTML parser stops the program on some mixtures of tables, forms and drawings, and takes
// seconds over a tag with thousands of attributes or thousands of open tags. It is never given any.
#pragma once

#include <string>
#include <string_view>

namespace tovila {

// After this many tags, only the text is kept.
inline constexpr int kMostPlainTags = 4000;

std::string withPlainTags(std::string_view html);

}  // namespace tovila
