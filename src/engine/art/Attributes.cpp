/*
 * Expands all attributes of an element up front into a map, from which the typed readers draw
 * through take. Since take removes what it finds, the map holds just the attributes nobody has
 * asked for yet, ready for expectNoMore to refuse or takeRest to pass on.
 */
#include "engine/art/Attributes.h"

namespace tovila {

Attributes::Attributes(pugi::xml_node node, const Params& params) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    if (!rest_.emplace(attribute.name(), expand(attribute.value(), params)).second)
      throw std::invalid_argument(std::string(attribute.name()) + " is given twice");
  }
}

std::optional<std::string> Attributes::take(std::string_view name) {
  const auto found = rest_.find(name);
  if (found == rest_.end()) return std::nullopt;
  // An empty value is removed as well before it is reported absent, so expectNoMore does not trip
  // over it.
  std::string text = std::move(rest_.extract(found).mapped());
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

std::string Attributes::require(std::string_view name) {
  if (auto text = take(name)) return *std::move(text);
  throw std::invalid_argument(std::string(name) + " is missing");
}

double Attributes::number(std::string_view name, double otherwise) {
  const auto text = take(name);
  return text ? tovila::number(*text) : otherwise;
}

bool Attributes::flag(std::string_view name, bool otherwise) {
  const auto text = take(name);
  return text ? isTrue(*text) : otherwise;
}

std::optional<Colour> Attributes::colour(std::string_view name) {
  const auto text = take(name);
  return text ? std::optional(colourFrom(*text)) : std::nullopt;
}

void Attributes::expectNoMore() const {
  if (!rest_.empty()) throw std::invalid_argument("unknown attribute " + rest_.begin()->first);
}

Colour colourFrom(std::string_view text) {
  if (const auto colour = Colour::parse(text)) return *colour;
  throw std::invalid_argument('"' + std::string(text) + "\" is not a colour");
}

// Empty text, the word false and a sum that comes to 0 are false.
bool isTrue(std::string_view text) { return !text.empty() && text != "false" && sum(text) != 0.0; }

}  // namespace tovila
