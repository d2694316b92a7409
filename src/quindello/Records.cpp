/*
 * Turns the service's JSON texts into records, and a game's record back into JSON. The small
 * readers take any value and give an empty text or 0 for what is missing or of the wrong type, so
 * only the functions that build a record decide what is refused. A refusal is an empty optional,
 * not an exception, and the caller chooses what to do about it.
 */
#include "quindello/Records.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/Characters.h"

namespace tovila::quindello {
namespace {

using Json = nlohmann::json;

// More than fits anywhere, and few enough to lay out within a frame.
constexpr std::size_t kLongestTitle = 64;

// Far more than any answer has. Nothing but brackets would take the parser several frames.
constexpr long kMostBrackets = 4000;

// Brackets inside texts are counted too. Too many give a null value and broken JSON a discarded
// one; neither is an object, so the readers treat both as having no members.
Json parse(const std::string& text) {
  const long brackets = std::ranges::count(text, '{') + std::ranges::count(text, '[');
  return brackets > kMostBrackets ? Json() : Json::parse(text, nullptr, false);
}

// find() on a value that is not an object finds nothing, so calls can be nested without checks.
// The result refers into the record, which has to outlive it.
const Json& member(const Json& record, const char* name) {
  static const Json kAbsent;
  const auto found = record.find(name);
  return found == record.end() ? kAbsent : *found;
}

// The service writes numbers now as numbers, now as texts.
std::string text(const Json& record, const char* name) {
  const Json& value = member(record, name);
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() ? value.dump() : "";
}

int integer(const Json& record, const char* name) {
  // The value true gives 1, while false and a missing member both give 0.
  return member(record, name) == true ? 1 : toInteger(text(record, name));
}

std::string title(const Json& record, const char* name) {
  // The cut is made after decoding, so it counts characters and cannot split one of several bytes.
  // Control characters such as line breaks become spaces.
  std::u32string characters = decodeUtf8(text(record, name)).substr(0, kLongestTitle);
  std::ranges::replace_if(
      characters, [](char32_t character) { return character < U' '; }, U' ');
  return encodeUtf8(characters);
}

std::optional<GameInfo> gameInfo(const Json& entry) {
  // The ids are checked as texts, because a missing one would otherwise read as 0 and pass the
  // test for negative numbers below.
  if (text(entry, "campaign_id").empty() || text(entry, "id_game").empty()) return std::nullopt;
  GameInfo info{.campaign_id = integer(entry, "campaign_id"),
                .id_game = integer(entry, "id_game"),
                .title = title(entry, "title"),
                .icon_url = text(entry, "icon_url"),
                .icon_last_update = text(entry, "icon_last_update"),
                .market_url = text(entry, "market_url"),
                .featured = integer(entry, "featured"),
                .priority = integer(entry, "priority"),
                .icon_loaded = member(entry, "icon_loaded") == true};
  if (info.campaign_id < 0 || info.id_game < 0) return std::nullopt;
  return info;
}

std::optional<BannerGame> bannerGame(const Json& entry) {
  if (!entry.is_object()) return std::nullopt;
  return BannerGame{.game_id = text(entry, "game_id"),
                    .campaign_id = text(entry, "campaign_id"),
                    .icon = text(entry, "icon"),
                    .market_url = text(entry, "market_url"),
                    .name = title(entry, "name")};
}

// A damaged set is refused whole: taken in part, it would push good games out of the cache.
template <class Game>
std::optional<GameSet<Game>> gameSet(const Json& record, std::optional<Game> (*read)(const Json&)) {
  const Json& games = member(record, "games");
  const int total = integer(record, "total");
  // A total of 0 is also what a missing or unreadable one gives, so a zero has to be there as a
  // number or as the text "0".
  const bool counted =
      total != 0 || member(record, "total").is_number() || member(record, "total") == "0";
  // The list may be missing only when the total promises no games; the loop below then runs zero
  // times.
  const bool listed = games.is_array() || (games.is_null() && total <= 0);
  if (!counted || !listed) return std::nullopt;
  GameSet<Game> set;
  for (const Json& entry : games) {
    auto game = read(entry);
    if (!game) return std::nullopt;
    set.games.push_back(std::move(*game));
  }
  // A total of 5 with 3 games becomes 3, and -1 becomes 0. A total of 2 with 3 games stays 2,
  // though all three are kept.
  set.total = std::min<std::size_t>(std::max(total, 0), set.games.size());
  return set;
}

std::string pairOf(int campaign, int game) {
  return std::to_string(campaign) + '_' + std::to_string(game);
}

}  // namespace

// The whole text must be a number, and its fraction is cut off: "12.9" gives 12, "12abc" gives 0.
// Numbers beyond the range of an int give 0 as well, since converting them would be undefined.
int toInteger(const std::string& text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const bool whole = std::from_chars(text.data(), end, number).ptr == end;
  return whole && std::abs(number) <= INT_MAX ? static_cast<int>(number) : 0;
}

std::string GameInfo::key() const { return pairOf(campaign_id, id_game); }

// The ids are kept as texts here, and going through numbers gives the same form as
// GameInfo::key(): "12" and "7.0" make "12_7".
std::string BannerGame::pair() const { return pairOf(toInteger(campaign_id), toInteger(game_id)); }

std::optional<AuthAnswer> readAuthAnswer(const std::string& answer) {
  const Json record = parse(answer);
  if (!record.is_object()) return std::nullopt;
  // Only a JSON true is success; 1 or "true" is not. The two sets are read independently, so a
  // damaged one leaves the other usable.
  return AuthAnswer{.success = member(record, "success") == true,
                    .master_id = integer(record, "master_id"),
                    .banners = gameSet(member(record, "banners"), bannerGame),
                    .moreapps = gameSet(member(record, "moreapps"), gameInfo),
                    .banner_version = integer(record, "banner_version"),
                    .banner_align = integer(record, "banner_align"),
                    .image_h = text(record, "image_h"),
                    .image_v = text(record, "image_v")};
}

std::optional<MoreGamesSet> readMoreGamesSet(const std::string& text) {
  const Json record = parse(text);
  // Here the list must be an array even when it is empty, unlike the sets inside the authorisation
  // answer.
  return member(record, "games").is_array() ? gameSet(record, gameInfo) : std::nullopt;
}

std::optional<BannerSet> readBannerSet(const std::string& text) {
  const Json record = parse(text);
  return member(record, "games").is_array() ? gameSet(record, bannerGame) : std::nullopt;
}

std::optional<GameInfo> readGameInfo(const std::string& text) { return gameInfo(parse(text)); }

// readGameInfo() takes this text back, except for the loading tries and timer, which it leaves at
// their defaults.
std::string toJson(const GameInfo& info) {
  const Json record{{"icon_bmp", nullptr},
                    {"icon_loaded", info.icon_loaded},
                    {"icon_load_try", info.icon_load_try},
                    {"icon_load_timer", info.icon_load_timer},
                    {"campaign_id", info.campaign_id},
                    {"id_game", info.id_game},
                    {"title", info.title},
                    {"icon_url", info.icon_url},
                    {"icon_last_update", info.icon_last_update},
                    {"market_url", info.market_url},
                    {"featured", info.featured},
                    {"priority", info.priority}};
  return record.dump();
}

}  // namespace tovila::quindello
