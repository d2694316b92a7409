// A fault in the game's data, or in what the code asks of it. The text names the file and place.
#pragma once

#include <stdexcept>
#include <string>

namespace tovila {

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& place, const std::string& fault)
      : std::runtime_error(place + ": " + fault) {}
};

}  // namespace tovila
