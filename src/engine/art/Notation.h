// The small notations within the attributes of clip files: sums, params and lists.
// What cannot be read throws `std::invalid_argument`.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovila {

using Params = std::map<std::string, std::string, std::less<>>;

// The value of a sum such as "40+cos(60)*2", if the text is one.
std::optional<double> sum(std::string_view text);
double number(std::string_view text);
int wholeNumber(std::string_view text);

// Replaces each "$name" by its value, and each "{sum}" by its result.
std::string expand(std::string_view text, const Params& params);

// Splits outside brackets, and trims the pieces.
std::vector<std::string_view> split(std::string_view text, char separator);
std::vector<std::string_view> words(std::string_view text);

}  // namespace tovila
