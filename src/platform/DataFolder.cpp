/*
 * Takes the first folder that holds settings.json, and throws if none does.
 */
#include "platform/DataFolder.h"

#include "engine/ContentError.h"

namespace tovila {

std::filesystem::path findDataFolder() {
  const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // A program in /usr/bin looks in /usr/bin/data, then in /usr/share/tovila.
  for (const auto& folder : {home / "data", home.parent_path() / "share" / "tovila"})
    if (std::filesystem::exists(folder / "settings.json")) return folder;
  throw ContentError(home.string(), "the game's data is neither here nor in ../share/tovila");
}

}  // namespace tovila
