// The files that outlive a run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tovila {

enum class Folder {
  Storage,    // the game's own
  Documents,  // shared with the publisher's other games
  User,       // likewise
};

class Files {
 public:
  virtual ~Files() = default;

  using Read = std::function<std::optional<std::string>()>;

  // Nothing if the file is absent or cannot be read; `exists` tells the two apart.
  virtual std::optional<std::string> read(Folder folder, const std::string& path) = 0;
  virtual bool exists(Folder folder, const std::string& path) = 0;
  // The same read, to be made later on any thread; it needs nothing of this object. None when
  // there is nothing to read.
  virtual std::optional<Read> reading(Folder folder, const std::string& path) = 0;
  // Makes the folders on the way. Whenever the run ends, the file holds either its old or its new
  // content. A failure is logged.
  virtual bool write(Folder folder, const std::string& path, std::string_view bytes) = 0;
  virtual void remove(Folder folder, const std::string& path) = 0;
};

}  // namespace tovila
