// Reads a file of the game's data.
#pragma once

#include <filesystem>
#include <string>

namespace tovila {

// `name` is the path within the data folder. Throws a `ContentError` if the file cannot be read.
std::string readDataFile(const std::filesystem::path& dataFolder, const std::string& name);

}  // namespace tovila
