// The list of the publisher's other games. It starts from the disk cache, so that its window can
// open before the service answers, and each list from the service is merged into it.
#pragma once

#include <map>
#include <set>

#include "quindello/moregames/GamesCache.h"
#include "quindello/moregames/IconQueue.h"
#include "quindello/moregames/View.h"

namespace tovila::quindello {

class MoreGamesApp {
 public:
  MoreGamesApp(Client& client, Pictures& pictures, const std::string& gameKey, View::Click click);

  void newGamesListFromServer(const MoreGamesSet& set);
  // Null past the end.
  const GameInfo* getGameInfo(std::size_t position) const;
  std::size_t size() const { return viewList_.size(); }

  void show(Node& container);
  // Returns whether the window was open.
  bool hide() { return view_ && view_->dismiss(); }

 private:
  using Record = std::shared_ptr<GameInfo>;

  Record& append(const GameInfo& game);
  void makeRoom(const std::set<std::string>& sent);
  bool merge(const GameInfo& game);
  void decodeCachedIcon(const Record& record);
  void iconDownloaded(GameInfo& game, const Decoded& icon);
  void redraw();

  Client& client_;
  Pictures& pictures_;
  View::Click click_;
  GamesCache cache_;
  std::map<std::string, Record> dicList_;  // by key
  std::vector<std::string> viewList_;      // the keys, in the order of the rows
  IconQueue icons_;
  // Made when it is first shown, which most runs never do.
  std::unique_ptr<View> view_;
};

// Compares icon dates digit by digit, as far as the received one goes.
bool isNewVersion(std::string_view received, std::string_view stored);

}  // namespace tovila::quindello
