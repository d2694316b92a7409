// Keeps the game silent while the player visits a store page from the list or banner of other
// games.
#pragma once

#include "engine/Scope.h"

namespace tovila {

class GameRoot;

class CrossPromotionEvents {
 public:
  explicit CrossPromotionEvents(GameRoot& root);

  // `client` is the cross-promotion client's dispatcher.
  void listenTo(Dispatcher& client);

 private:
  // A store page opens next.
  void quinMoreAppsClicked();
  void quinBannerClicked() { quinMoreAppsClicked(); }
  void stayInGame();
  void quindelloOnActivate();
  void quinMoreAppsDismissed();

  GameRoot& root_;
  bool QuinDelloOutClick_ = false;
  Scope scope_;
};

}  // namespace tovila
