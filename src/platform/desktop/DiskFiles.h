// Files under the XDG data folder: the game's own in "tovila", the shared ones in "quindello".
#pragma once

#include <filesystem>

#include "platform/Files.h"
#include "platform/Log.h"

namespace tovila {

class DiskFiles : public Files {
 public:
  // A larger one is none of ours, and counts as missing.
  static constexpr std::uintmax_t kLargestFile = 2 << 20;

  explicit DiskFiles(Log& log);
  DiskFiles(Log& log, std::filesystem::path root) : log_(log), root_(std::move(root)) {}

  std::optional<std::string> read(Folder folder, const std::string& path) override;
  bool exists(Folder folder, const std::string& path) override;
  std::optional<Read> reading(Folder folder, const std::string& path) override;
  bool write(Folder folder, const std::string& path, std::string_view bytes) override;
  void remove(Folder folder, const std::string& path) override;

 private:
  std::filesystem::path placeOf(Folder folder, const std::string& path) const;
  // Logs a file that is there but will not be read.
  bool refused(const std::filesystem::path& file) const;

  Log& log_;
  std::filesystem::path root_;
};

}  // namespace tovila
