// The game's pictures and clips, read from the data folder when they are asked for.
// Whatever is missing or malformed throws a `ContentError`.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Clip.h"
#include "engine/art/Notation.h"

namespace tovila {

class Library {
 public:
  explicit Library(std::filesystem::path dataFolder);

  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // The content of a file of the data folder.
  std::string read(const std::string& name) const;

  // As "pantry/flour-bag" or "kitchen/bowl#front".
  std::shared_ptr<const Picture> picture(const std::string& name);
  // As "shell/title:screen". A definition is kept for as long as something uses it, and the last
  // few that were read are kept besides, so that a screen that comes back is not read again.
  std::shared_ptr<const ClipDefinition> definition(const std::string& name,
                                                   const Params& params = {});
  std::shared_ptr<Clip> make(const std::string& name, const Params& params = {}) {
    return Clip::make(definition(name, params));
  }

  // Hears of each clip that had to be read, so that its pictures can be got ready.
  std::function<void(const ClipDefinition&)> onLoad;

 private:
  friend class ClipReader;

  std::weak_ptr<const ClipDefinition>& keptFor(const std::string& clip, const Params& params = {}) {
    return definitions_[{clip, params}];
  }

  std::filesystem::path dataFolder_;
  std::shared_ptr<const std::string> styleSheet_;
  std::map<std::string, std::shared_ptr<const Picture>> pictures_;
  std::map<std::pair<std::string, Params>, std::weak_ptr<const ClipDefinition>> definitions_;
  std::deque<std::shared_ptr<const ClipDefinition>> lastRead_;
};

}  // namespace tovila
