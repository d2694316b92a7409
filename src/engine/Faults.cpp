/*
 * Gathers faults as sorted text in a set, where the same text added twice counts once.
 */
#include "engine/Faults.h"

#include <optional>
#include <regex>
#include <string_view>

namespace tovila {

void Faults::add(const std::source_location& row, const std::string& fault) {
  add(placeOf(row), fault);
}

void Faults::add(const std::exception& error, const std::string& context) {
  static const std::regex kPlace(R"([^ :]+\.xml:[0-9]+: )");
  const std::string text = error.what();
  std::optional<std::ptrdiff_t> innermost;
  // Ends on the last place in the text, and what stands before it is cut: "a.xml:3: b.xml:7: bad"
  // is stored as "b.xml:7: bad".
  for (std::sregex_iterator place(text.begin(), text.end(), kPlace), end; place != end; ++place)
    innermost = place->position();
  // `context` is used only when the text names no XML place.
  if (innermost)
    all_.insert(text.substr(static_cast<std::size_t>(*innermost)));
  else
    all_.insert(context.empty() ? text : context + ": " + text);
}

std::string placeOf(const std::source_location& row) {
  std::string_view file = row.file_name();
  // The compiler may have been given the file by a longer path.
  if (const auto source = file.rfind("src/"); source != std::string_view::npos)
    file.remove_prefix(source);
  return std::string(file) + ':' + std::to_string(row.line());
}

}  // namespace tovila
