#include "engine/DataFile.h"

#include <fstream>
#include <sstream>

#include "engine/ContentError.h"

namespace tovila {

std::string readDataFile(const std::filesystem::path& dataFolder, const std::string& name) {
  const std::ifstream file(dataFolder / name, std::ios::binary);
  if (!file) throw ContentError(name, "cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

}  // namespace tovila
