// The records of the service's answers, and their JSON form.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/draw/Bitmap.h"

namespace tovila::quindello {

// Ends the handling of an answer. It is logged, and the game goes on.
struct BadAnswer : std::runtime_error {
  using runtime_error::runtime_error;
};

// An entry of the more-games list.
struct GameInfo {
  // Names the entry in the cache and in reports.
  std::string key() const;

  int campaign_id = 0;
  int id_game = 0;
  std::string title;
  std::string icon_url;
  std::string icon_last_update;
  std::string market_url;
  int featured = 0;
  int priority = 0;

  Bitmap icon_bmp;
  // Downloaded, or being decoded from the cache.
  bool icon_loaded = false;
  int icon_load_try = 0;
  // Frames until the next download.
  int icon_load_timer = 0;
};

struct BannerGame {
  std::string pair() const;

  std::string game_id;
  std::string campaign_id;
  std::string icon;
  std::string market_url;
  std::string name;
};

template <class Game>
struct GameSet {
  // Never more than there are games.
  std::size_t total = 0;
  std::vector<Game> games;
};
using MoreGamesSet = GameSet<GameInfo>;
using BannerSet = GameSet<BannerGame>;

struct AuthAnswer {
  bool success = false;
  int master_id = 0;
  // None for a set that is missing or malformed.
  std::optional<BannerSet> banners;
  std::optional<MoreGamesSet> moreapps;
  int banner_version = 0;
  int banner_align = 0;
  std::string image_h;
  std::string image_v;
};

// These give none for a text that is not such a record.
std::optional<AuthAnswer> readAuthAnswer(const std::string& text);
std::optional<MoreGamesSet> readMoreGamesSet(const std::string& text);
std::optional<BannerSet> readBannerSet(const std::string& text);
std::optional<GameInfo> readGameInfo(const std::string& text);
std::string toJson(const GameInfo& info);

// Cut towards 0; what is not a number gives 0.
int toInteger(const std::string& text);

}  // namespace tovila::quindello
