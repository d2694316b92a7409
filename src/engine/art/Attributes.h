// The attributes of one element of a clip file, with params filled in. Each is taken once; what
// is left over is a param for another clip, or a mistake. Throws `std::invalid_argument`.
#pragma once

#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <utility>

#include "engine/Colour.h"
#include "engine/art/Notation.h"

namespace tovila {

class Attributes {
 public:
  Attributes(pugi::xml_node node, const Params& params);

  // An empty attribute counts as absent, so a param can switch one off.
  std::optional<std::string> take(std::string_view name);
  std::string require(std::string_view name);
  double number(std::string_view name, double otherwise);
  bool flag(std::string_view name, bool otherwise);
  std::optional<Colour> colour(std::string_view name);

  template <class T>
  T choice(std::string_view name, T otherwise,
           std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto text = take(name);
    if (!text) return otherwise;
    for (const auto& [word, value] : choices)
      if (word == *text) return value;
    throw std::invalid_argument(std::string(name) + " cannot be \"" + *text + '"');
  }

  Params takeRest() { return std::exchange(rest_, {}); }
  void expectNoMore() const;

 private:
  Params rest_;
};

Colour colourFrom(std::string_view text);
bool isTrue(std::string_view text);

}  // namespace tovila
