// The more-games list on disk. The list file belongs to one game; the files of an entry are shared
// by all games that use the folder. What cannot be read counts as missing, and what cannot be
// written is logged.
#pragma once

#include "quindello/Client.h"
#include "quindello/Records.h"

namespace tovila::quindello {

class GamesCache {
 public:
  static constexpr const char* DIRECTORY = "quindellomoreApps";
  // Far more than the publisher has games, and few enough icons to hold. Other programs can name
  // thousands of entries in the shared files.
  static constexpr std::size_t kMostGames = 100;

  GamesCache(const Client& client, const std::string& gameKey);

  // The first entries that the list file names and that have an info file.
  std::vector<GameInfo> load() const;
  // None without an icon file.
  std::optional<Files::Read> icon(const GameInfo& game) const;

  void saveList(const std::vector<std::string>& keys) const;
  void saveEntry(const GameInfo& game, std::string_view png) const;
  // Gives an icon that has lost its info file a new one, or no start would ever find the entry.
  void completeEntry(const GameInfo& game) const;

 private:
  std::optional<GameInfo> info(const std::string& key) const;
  void saveInfo(const GameInfo& game) const;
  void report(bool written, const std::string& path) const;

  const Client& client_;
  Folder folder_;
  std::string listFile_;
};

}  // namespace tovila::quindello
