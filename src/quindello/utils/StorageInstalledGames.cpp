/*
 * Merges the key lists from the folders and the store into one without repeats, then makes sure
 * that this game's key is in it. All the work happens in the constructor; if the key is new, the
 * merged list is written back to every place it was gathered from.
 */
#include "quindello/utils/StorageInstalledGames.h"

#include <ranges>
#include <set>

#include "engine/Characters.h"
#include "quindello/utils/TextFiles.h"

namespace tovila::quindello {
namespace {

constexpr const char* kMember = "list";
constexpr std::size_t kShortestKey = 3;

}  // namespace

StorageInstalledGames::StorageInstalledGames(const Client& client, const std::string& gameKey) {
  std::vector<Folder> places{Folder::Storage};
  if (canWriteDocuments(client, DIRECTORY))
    places = {Folder::Storage, Folder::Documents, Folder::User};
  const std::string file = std::string(DIRECTORY) + '/' + FILE_NAME;
  Store& store = client.platform.stores.open(DIRECTORY);

  std::vector<std::string> keys;
  std::set<std::string> known;
  const auto gather = [&](const std::string& text) {
    const auto pieces = splitList(text);
    // Each list is read from its end, and a key counts once across all places: "abc,de,xyz,abc"
    // gives "abc,xyz", as "de" is too short.
    for (const std::string& piece : std::views::reverse(pieces)) {
      if (decodeUtf8(piece).size() >= kShortestKey && known.insert(piece).second)
        keys.push_back(piece);
    }
  };
  for (const Folder place : places) gather(readText(client, place, file));
  gather(store.text(kMember).value_or(""));

  const bool listed = known.contains(gameKey);
  if (!listed) keys.push_back(gameKey);
  list_ = joinList(keys);
  // A key found in any one place ends the work here, with `list_` already set and nothing written.
  if (listed) return;
  for (const Folder place : places) {
    if (!writeText(client, place, file, list_))
      client.log("ERROR in StorageInstalledGames function saveStringFile");
  }
  store.set(kMember, list_);
}

}  // namespace tovila::quindello
