/*
 * Turns attribute text into numbers and lists. `expand` fills in params and works out what stands
 * in braces, giving plain text that `number`, `split` and `words` can take further. Arithmetic
 * ends in one SumReader, which allows no blanks inside a sum; `number` trims the ends beforehand.
 * `sum` answers malformed text with nothing, while `number` throws.
 */
#include "engine/art/Notation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tovila {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr double kDegree = std::numbers::pi / 180;

// Depends on the seed alone, so the same sum gives the same value each time. Subtracting the floor
// keeps the fraction from being negative: -2.25 gives 0.75.
double noise(double seed) {
  const double wave = std::sin(seed * 12.9898 + 4.1414) * 43758.5453;
  return wave - std::floor(wave);
}

// Angles are in degrees. `sqrt` takes negatives as 0, and its `max` needs `v` first, since that
// order hands a NaN on.
constexpr std::pair<std::string_view, double (*)(double)> kFunctions[] = {
    {"(", [](double v) { return v; }},
    {"sin(", [](double v) { return std::sin(v * kDegree); }},
    {"cos(", [](double v) { return std::cos(v * kDegree); }},
    {"atan(", [](double v) { return std::atan(v) / kDegree; }},
    {"abs(", [](double v) { return std::abs(v); }},
    {"floor(", [](double v) { return std::floor(v); }},
    {"sqrt(", [](double v) { return std::sqrt(std::max(v, 0.0)); }},
    {"noise(", noise},
};

// Recursive descent; anything malformed becomes NaN, which every operation passes on.
class SumReader {
 public:
  explicit SumReader(std::string_view text) : rest_(text) {}

  // Text left over, as the "x" of "2x", makes the whole no sum, and so does a result that is
  // infinite, as of "1/0".
  std::optional<double> read() {
    const double value = terms();
    return rest_.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
  }

 private:
  bool take(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  double terms() {
    double value = factors();
    for (;;) {
      if (take("+"))
        value += factors();
      else if (take("-"))
        value -= factors();
      else
        return value;
    }
  }

  // Works from left to right, so "8/4*2" is 4. A remainder has the sign of its left side: "-7%3"
  // is -1.
  double factors() {
    double value = operand();
    for (;;) {
      if (take("*"))
        value *= operand();
      else if (take("/"))
        value /= operand();
      else if (take("%"))
        value = std::fmod(value, operand());
      else
        return value;
    }
  }

  double operand() {
    if (take("-")) return -operand();
    for (const auto& [opening, function] : kFunctions) {
      if (!take(opening)) continue;
      const double inner = terms();
      return take(")") ? function(inner) : NAN;
    }
    double value = NAN;
    const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr;
    rest_.remove_prefix(end - rest_.data());
    return value;
  }

  std::string_view rest_;
};

std::string written(double value) {
  std::array<char, 32> digits{};
  // Adding 0.0 turns -0 into 0, which would otherwise be written as "-0".
  const auto end = std::to_chars(digits.begin(), digits.end(), value + 0.0);
  return {digits.begin(), end.ptr};
}

// In blank text both searches find nothing; `min` and the wrap of npos + 1 to 0 then leave an
// empty view.
std::string_view trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Within a longer text a sum counts as one number, so that "$w*2" doubles all of "100+10".
std::string asOperand(const std::string& value) {
  // The search starts at 1, so a leading minus alone does not make a sum: "-5" stays as it is.
  const bool compound = value.find_first_of("+-*/%", 1) != std::string::npos;
  const auto result = compound ? sum(value) : std::nullopt;
  return result ? '(' + written(*result) + ')' : value;
}

}  // namespace

std::optional<double> sum(std::string_view text) { return SumReader(text).read(); }

double number(std::string_view text) {
  if (const auto value = sum(trimmed(text))) return *value;
  throw std::invalid_argument('"' + std::string(text) + "\" is not a number");
}

int wholeNumber(std::string_view text) { return static_cast<int>(std::lround(number(text))); }

std::string expand(std::string_view text, const Params& params) {
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == '{') {
      const std::size_t end = text.find('}', at);
      if (end == std::string_view::npos) throw std::invalid_argument("\"{\" without \"}\"");
      // With w as "100+10", "{$w*2}" becomes "(110)*2" and then "220". Text that is no sum stays,
      // without its braces.
      const std::string inner = expand(text.substr(at + 1, end - at - 1), params);
      const auto value = sum(inner);
      result += value ? written(*value) : inner;
      at = end + 1;
    } else if (text[at] == '$') {
      std::size_t end = at + 1;
      while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
      const std::string_view name = text.substr(at + 1, end - at - 1);
      const auto param = params.find(name);
      if (param == params.end()) throw std::invalid_argument("no param $" + std::string(name));
      // A param that is the whole text goes in unchanged, even if it could be summed.
      result += end - at == text.size() ? param->second : asOperand(param->second);
      at = end;
    } else {
      result += text[at++];
    }
  }
  return result;
}

// Empty text gives one empty piece, so the result always has a first and a last. The pieces are
// views and last only as long as the text they were cut from.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '(') ++depth;
    if (text[at] == ')') --depth;
    if (text[at] != separator || depth > 0) continue;
    pieces.push_back(trimmed(text.substr(start, at - start)));
    start = at + 1;
  }
  pieces.push_back(trimmed(text.substr(start)));
  return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> found;
  for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(found.back().size())))
    found.push_back(text.substr(0, text.find_first_of(kBlanks)));
  return found;
}

}  // namespace tovila
