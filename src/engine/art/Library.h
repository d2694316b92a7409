// The game's pictures and clips, read from the data folder when they are asked for.
// Whatever is missing or malformed throws a `ContentError`.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
  // Starts reading these clips on another thread, so that asking for one of them later does not
  // wait for its files. One that is in use now is held, so that it outlives the screen that uses
  // it. What was read ahead before and is not among them is let go; a fault is thrown when the
  // clip is asked for.
  void readAhead(const std::vector<std::string>& names);

  // Hears of each clip that had to be read, so that its pictures can be got ready.
  std::function<void(const ClipDefinition&)> onLoad;

 private:
  friend class ClipReader;
  using Definition = std::shared_ptr<const ClipDefinition>;
  using Key = std::pair<std::string, Params>;

  struct Ahead {
    enum class State { Waiting, Reading, Done } state = State::Waiting;
    Definition definition;
    std::exception_ptr fault;
  };

  // Both take the lock, for the clip reader may be on either thread.
  Definition kept(const Key& key);
  void keep(const Key& key, const Definition& definition);
  // What was read ahead, waiting for it if it is being read; none if it is not.
  Definition takeAhead(const std::string& name);
  void readAheadUntil(const std::stop_token& stop);

  std::filesystem::path dataFolder_;
  std::shared_ptr<const std::string> styleSheet_;
  std::deque<Definition> lastRead_;

  std::mutex mutex_;  // for all below
  std::map<std::string, std::shared_ptr<const Picture>> pictures_;
  std::map<Key, std::weak_ptr<const ClipDefinition>> definitions_;
  std::map<std::string, Ahead> ahead_;
  // What was read ahead in vain, for the other thread to let go of: taking a screen apart takes
  // a while.
  std::vector<Definition> unwanted_;
  std::condition_variable_any aheadChanged_;
  // Made on the first read ahead; goes first, while all that it reads into is still there.
  std::jthread aheadReader_;
};

}  // namespace tovila
