#include "engine/DataFile.h"

#include <array>
#include <fstream>

#include "engine/ContentError.h"

namespace tovila {

std::string readDataFile(const std::filesystem::path& dataFolder, const std::string& name,
                         std::size_t largest) {
  std::ifstream file(dataFolder / name, std::ios::binary);
  if (!file) throw ContentError(name, "cannot be read");
  // Counted as it comes, for a device or a pipe has no size to ask for beforehand.
  std::string bytes;
  std::array<char, 1 << 16> chunk{};
  while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
    bytes.append(chunk.data(), file.gcount());
    if (bytes.size() > largest)
      throw ContentError(name, "is larger than " + std::to_string(largest) + " bytes");
  }
  return bytes;
}

}  // namespace tovila
