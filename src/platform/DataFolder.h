// Finds the game's data.
#pragma once

#include <filesystem>

namespace tovila {

// Beside the program in a build tree, or in ../share/tovila once installed.
std::filesystem::path findDataFolder();

}  // namespace tovila
