#include "platform/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/ContentError.h"
#include "engine/DataFile.h"

namespace tovila {
namespace {

constexpr const char* kFile = "settings.json";
// A few dozen short lines; what is much larger is not the game's.
constexpr std::size_t kLargestFile = 64 << 10;

}  // namespace

Settings::Settings(const std::filesystem::path& dataFolder) {
  try {
    nlohmann::json::parse(readDataFile(dataFolder, kFile, kLargestFile)).get_to(values_);
  } catch (const nlohmann::json::exception& fault) {
    throw ContentError(kFile, fault.what());
  }
}

const std::string& Settings::text(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) throw ContentError(kFile, "has no \"" + key + '"');
  return found->second;
}

}  // namespace tovila
