/*
 * Notes where lines end before parsing, so that even a parse error can be given its line.
 */
#include "engine/art/XmlFile.h"

#include <algorithm>

#include "engine/ContentError.h"

namespace tovila {

XmlFile::XmlFile(std::string name, const std::string& text) : name_(std::move(name)) {
  for (std::ptrdiff_t at = 0; at < std::ssize(text); ++at)
    if (text[at] == '\n') lineEnds_.push_back(at);
  const auto result = document_.load_buffer(text.data(), text.size());
  if (!result) throw ContentError(placeAt(result.offset), result.description());
}

std::string XmlFile::placeAt(std::ptrdiff_t offset) const {
  const auto line = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1;
  return name_ + ':' + std::to_string(line);
}

}  // namespace tovila
