#include "quindello/moregames/GamesCache.h"

#include <algorithm>
#include <set>

#include "quindello/utils/TextFiles.h"

namespace tovila::quindello {
namespace {

constexpr const char* kInfoFile = "info.jsn";
constexpr const char* kIconFile = "ico.ibm";

// Keys become paths, and other programs can write the file that they come from.
bool isKey(std::string_view key) {
  const auto isNumber = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
  };
  const auto joint = key.find('_');
  return joint != key.npos && isNumber(key.substr(0, joint)) && isNumber(key.substr(joint + 1));
}

std::string fileOf(std::string key, const char* name) {
  std::ranges::replace(key, '_', '/');
  return std::string(GamesCache::DIRECTORY) + '/' + key + '/' + name;
}

}  // namespace

GamesCache::GamesCache(const Client& client, const std::string& gameKey)
    : client_(client),
      folder_(canWriteDocuments(client, DIRECTORY) ? Folder::Documents : Folder::Storage),
      listFile_(std::string(DIRECTORY) + "/list_" + gameKey + ".jsn") {}

std::vector<GameInfo> GamesCache::load() const {
  std::vector<GameInfo> games;
  std::set<std::string> seen;
  for (const std::string& key : splitList(readText(client_, folder_, listFile_))) {
    if (!isKey(key)) {
      client_.log(listFile_ + " holds something that is not a key");
      continue;
    }
    if (!seen.insert(key).second) continue;
    if (auto game = info(key)) games.push_back(std::move(*game));
    if (games.size() == kMostGames) break;
  }
  return games;
}

std::optional<GameInfo> GamesCache::info(const std::string& key) const {
  const std::string file = fileOf(key, kInfoFile);
  const std::string text = readText(client_, folder_, file);
  if (text.empty()) return std::nullopt;
  if (auto game = readGameInfo(text); game && game->key() == key) return game;
  client_.log(file + " is damaged");
  return std::nullopt;
}

std::optional<Files::Read> GamesCache::icon(const GameInfo& game) const {
  return client_.platform.files.reading(folder_, fileOf(game.key(), kIconFile));
}

void GamesCache::saveList(const std::vector<std::string>& keys) const {
  report(writeText(client_, folder_, listFile_, joinList(keys)), listFile_);
}

void GamesCache::saveEntry(const GameInfo& game, std::string_view png) const {
  // The icon goes first: an info file with a new date must never stand beside the old picture.
  const std::string icon = fileOf(game.key(), kIconFile);
  if (!client_.platform.files.write(folder_, icon, png)) return report(false, icon);
  saveInfo(game);
}

void GamesCache::completeEntry(const GameInfo& game) const {
  if (!info(game.key())) saveInfo(game);
}

void GamesCache::saveInfo(const GameInfo& game) const {
  const std::string file = fileOf(game.key(), kInfoFile);
  report(writeText(client_, folder_, file, toJson(game)), file);
}

void GamesCache::report(bool written, const std::string& path) const {
  if (!written) client_.log("could not write " + path);
}

}  // namespace tovila::quindello
