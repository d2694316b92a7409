// Reads a file of the game's data.
#pragma once

#include <filesystem>
#include <limits>
#include <string>

namespace tovila {

// `name` is the path within the data folder. Throws a `ContentError` if the file cannot be read, or
// holds more than `largest` bytes.
std::string readDataFile(const std::filesystem::path& dataFolder, const std::string& name,
                         std::size_t largest = std::numeric_limits<std::size_t>::max());

}  // namespace tovila
