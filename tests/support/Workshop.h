// A stage and a data folder of its own, for tests that write their clips and pictures in place.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Scope.h"
#include "engine/Stage.h"
#include "engine/art/Library.h"

namespace tovila {

// A new folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& content) const;

 private:
  std::filesystem::path path_;
};

struct Workshop {
  // Comes with the picture "t/ring": radius 50 round a hole of radius 25, in `currentColor`.
  Workshop();

  // Writes the clips as the file "t/t", and puts its clip "main" on the stage.
  Clip& show(const std::string& clips);
  void tick(int times = 1) const;
  void click(Point at) const;

  TemporaryFolder folder;
  std::unique_ptr<Library> library;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  Scope scope{*stage};
};

}  // namespace tovila
