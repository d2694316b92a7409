// The keys of the publisher's games on this device. Each game gathers what the others have left in
// the shared folders, and adds its own.
#pragma once

#include "quindello/Client.h"

namespace tovila::quindello {

class StorageInstalledGames {
 public:
  static constexpr const char* DIRECTORY = "quindelloinstalledList";
  static constexpr const char* FILE_NAME = "installedGames.str";

  StorageInstalledGames(const Client& client, const std::string& gameKey);

  // Joined by commas.
  const std::string& istalledGames() const { return list_; }

 private:
  std::string list_;
};

}  // namespace tovila::quindello
