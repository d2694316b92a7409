#include "quindello/moregames/MoreGamesApp.h"

namespace tovila::quindello {

bool isNewVersion(std::string_view received, std::string_view stored) {
  const auto digit = [](std::string_view text, std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9' ? text[i] : '0';
  };
  for (std::size_t i = 0; i < received.size(); ++i)
    if (digit(received, i) != digit(stored, i)) return digit(received, i) > digit(stored, i);
  return false;
}

MoreGamesApp::MoreGamesApp(Client& client, Pictures& pictures, const std::string& gameKey,
                           View::Click click)
    : client_(client),
      pictures_(pictures),
      click_(std::move(click)),
      cache_(client, gameKey),
      icons_(client, pictures, std::bind_front(&MoreGamesApp::iconDownloaded, this)) {
  for (const GameInfo& game : cache_.load()) {
    const Record& record = append(game);
    if (game.icon_loaded)
      decodeCachedIcon(record);
    else
      icons_.add(*record);
  }
}

MoreGamesApp::Record& MoreGamesApp::append(const GameInfo& game) {
  viewList_.push_back(game.key());
  return dicList_[game.key()] = std::make_shared<GameInfo>(game);
}

// Games that the service no longer sends stay until the run ends, unless they are needed to make
// room; only the list file drops them.
void MoreGamesApp::newGamesListFromServer(const MoreGamesSet& set) {
  std::vector<const GameInfo*> games;
  std::set<std::string> sent;
  for (const GameInfo& game :
       std::span(set.games).first(std::min(set.total, GamesCache::kMostGames)))
    if (sent.insert(game.key()).second) games.push_back(&game);
  makeRoom(sent);
  std::vector<std::string> order;
  bool changed = false;
  for (const GameInfo* game : games) {
    order.push_back(game->key());
    changed |= merge(*game);
  }
  if (changed || dicList_.size() > order.size()) cache_.saveList(order);
  redraw();
}

// Drops the games that were shown last, of those that the service no longer sends.
void MoreGamesApp::makeRoom(const std::set<std::string>& sent) {
  std::size_t count = dicList_.size();
  for (const std::string& key : sent) count += dicList_.contains(key) ? 0 : 1;
  for (std::size_t i = viewList_.size(); i-- > 0 && count > GamesCache::kMostGames;) {
    const std::string key = viewList_[i];
    if (sent.contains(key)) continue;
    icons_.remove(*dicList_.at(key));
    dicList_.erase(key);
    viewList_.erase(viewList_.begin() + static_cast<std::ptrdiff_t>(i));
    --count;
  }
}

// Returns whether the list has changed.
bool MoreGamesApp::merge(const GameInfo& game) {
  const auto stored = dicList_.find(game.key());
  if (stored == dicList_.end()) {
    decodeCachedIcon(append(game));
    return true;
  }
  Record& record = stored->second;
  if (!isNewVersion(game.icon_last_update, record->icon_last_update) &&
      game.featured == record->featured)
    return false;
  icons_.remove(*record);
  record = std::make_shared<GameInfo>(game);
  record->icon_loaded = false;
  icons_.add(*record);
  return true;
}

void MoreGamesApp::decodeCachedIcon(const Record& record) {
  GameInfo& game = *record;
  auto read = cache_.icon(game);
  game.icon_loaded = read.has_value();
  if (!game.icon_loaded) return icons_.add(game);
  const auto done = [this, &game](const Decoded& icon) {
    game.icon_bmp = icon.bitmap;
    game.icon_loaded = !icon.bitmap.empty();
    if (game.icon_loaded) {
      cache_.completeEntry(game);
      redraw();
    } else {
      client_.log("the cached icon of " + game.key() + ": " + icon.error);
      icons_.add(game);
    }
  };
  pictures_.decode(std::move(*read), {.side = IconQueue::kIconSide, .owner = record, .done = done});
}

void MoreGamesApp::iconDownloaded(GameInfo& game, const Decoded& icon) {
  game.icon_loaded = true;
  game.icon_bmp = icon.bitmap;
  cache_.saveEntry(game, icon.png);
  redraw();
}

const GameInfo* MoreGamesApp::getGameInfo(std::size_t position) const {
  return position < size() ? dicList_.at(viewList_[position]).get() : nullptr;
}

void MoreGamesApp::show(Node& container) {
  if (!view_) view_ = std::make_unique<View>(client_, *this, click_);
  view_->show(container);
}

void MoreGamesApp::redraw() {
  if (view_) view_->redraw();
}

}  // namespace tovila::quindello
