// Loads every screen's clips, pictures, sounds, texts and tables without playing, and lists every
// broken reference with its file and line.
#pragma once

#include <filesystem>

#include "engine/Faults.h"

namespace tovila {

Faults checkContent(const std::filesystem::path& dataFolder);

}  // namespace tovila
