#include "engine/art/Library.h"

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
  if (const auto known = pictures_.find(name); known != pictures_.end()) return known->second;
  const std::size_t hash = name.find('#');
  const std::string file = "pictures/" + name.substr(0, hash) + ".svg";
  const std::string part = hash == std::string::npos ? "" : name.substr(hash + 1);
  auto picture = std::make_shared<const Picture>(file, read(file), part, styleSheet_);
  return pictures_.emplace(name, std::move(picture)).first->second;
}

std::shared_ptr<const ClipDefinition> Library::definition(const std::string& name,
                                                          const Params& params) {
  auto& kept = keptFor(name, params);
  if (auto known = kept.lock()) return known;
  auto definition = ClipReader(*this).read(name, params);
  kept = definition;
  lastRead_.push_back(definition);
  if (lastRead_.size() > kKeptAfterUse) lastRead_.pop_front();
  if (onLoad) onLoad(*definition);
  return definition;
}

}  // namespace tovila
