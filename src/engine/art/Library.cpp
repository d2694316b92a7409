#include "engine/art/Library.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <utility>

#include "engine/DataFile.h"
#include "engine/art/ClipReader.h"

namespace tovila {
namespace {

// Clips that the code asks for by name: screens, and the overlays and pieces they add.
constexpr std::size_t kKeptAfterUse = 24;

}  // namespace

Library::Library(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)),
      styleSheet_(std::make_shared<std::string>(read("pictures/style.css"))) {}

std::string Library::read(const std::string& name) const { return readDataFile(dataFolder_, name); }

std::shared_ptr<const Picture> Library::picture(const std::string& name) {
  {
    const std::lock_guard lock(mutex_);
    if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
  }
  const std::size_t hash = name.find('#');
  const std::string file = "pictures/" + name.substr(0, hash) + ".svg";
  const std::string part = hash == std::string::npos ? "" : name.substr(hash + 1);
  auto picture = std::make_shared<const Picture>(file, read(file), part, styleSheet_);
  // Measured by the thread that reads, which is mostly not the one that draws.
  picture->bounds();
  // Should the other thread have read it meanwhile, both keep to the first.
  const std::lock_guard lock(mutex_);
  return pictures_.emplace(name, std::move(picture)).first->second;
}

std::shared_ptr<const ClipDefinition> Library::definition(const std::string& name,
                                                          const Params& params) {
  const Key key{name, params};
  if (auto known = kept(key)) return known;
  auto definition = params.empty() ? takeAhead(name) : nullptr;
  if (!definition) definition = ClipReader(*this).read(name, params);
  keep(key, definition);
  lastRead_.push_back(definition);
  if (lastRead_.size() > kKeptAfterUse) lastRead_.pop_front();
  if (onLoad) onLoad(*definition);
  return definition;
}

Library::Definition Library::kept(const Key& key) {
  const std::lock_guard lock(mutex_);
  const auto found = definitions_.find(key);
  return found == definitions_.end() ? nullptr : found->second.lock();
}

void Library::keep(const Key& key, const Definition& definition) {
  const std::lock_guard lock(mutex_);
  definitions_[key] = definition;
}

void Library::readAhead(const std::vector<std::string>& names) {
  std::unique_lock lock(mutex_);
  std::erase_if(ahead_, [&](auto& entry) {
    if (std::ranges::find(names, entry.first) != names.end()) return false;
    if (entry.second.definition) unwanted_.push_back(std::move(entry.second.definition));
    return true;
  });
  for (const std::string& name : names) {
    const auto known = definitions_.find({name, {}});
    Definition inUse = known == definitions_.end() ? nullptr : known->second.lock();
    if (inUse)
      ahead_.try_emplace(name, Ahead{.state = Ahead::State::Done, .definition = std::move(inUse)});
    else
      ahead_.try_emplace(name);
  }
  if (!aheadReader_.joinable() && !(ahead_.empty() && unwanted_.empty()))
    aheadReader_ = std::jthread([this](const std::stop_token& stop) { readAheadUntil(stop); });
  lock.unlock();
  aheadChanged_.notify_all();
}

Library::Definition Library::takeAhead(const std::string& name) {
  std::unique_lock lock(mutex_);
  const auto found = ahead_.find(name);
  if (found == ahead_.end()) return nullptr;
  // Only this thread lets go of what was read ahead, so `found` stays. One that is still waiting
  // is read by the caller at once.
  aheadChanged_.wait(lock, [&] { return found->second.state != Ahead::State::Reading; });
  const Ahead ahead = std::move(found->second);
  ahead_.erase(found);
  lock.unlock();
  if (ahead.fault) std::rethrow_exception(ahead.fault);
  return ahead.definition;
}

void Library::readAheadUntil(const std::stop_token& stop) {
  using enum Ahead::State;
  const auto waiting = [this] {
    return std::ranges::find(ahead_, Waiting, [](const auto& entry) { return entry.second.state; });
  };
  std::unique_lock lock(mutex_);
  while (aheadChanged_.wait(lock, stop,
                            [&] { return !unwanted_.empty() || waiting() != ahead_.end(); })) {
    if (!unwanted_.empty()) {
      std::vector<Definition> unwanted = std::exchange(unwanted_, {});
      lock.unlock();
      unwanted.clear();
      lock.lock();
      continue;
    }
    const auto next = waiting();
    const std::string name = next->first;
    next->second.state = Reading;
    lock.unlock();
    Ahead read{.state = Done};
    try {
      read.definition = ClipReader(*this).read(name, {});
    } catch (...) {
      read.fault = std::current_exception();
    }
#ifdef __GLIBC__
    // Reading leaves this thread's heap full of freed pieces, which the C library would keep.
    malloc_trim(0);
#endif
    lock.lock();
    // It may have been let go meanwhile, and even asked for again.
    if (const auto found = ahead_.find(name);
        found != ahead_.end() && found->second.state == Reading)
      found->second = std::move(read);
    aheadChanged_.notify_all();
  }
}

}  // namespace tovila
