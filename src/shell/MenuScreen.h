// The eight recipes, each open, done, or locked until the player has watched a rewarded video.
#pragma once

#include "shell/AdvertWait.h"
#include "shell/RecipeRoute.h"
#include "shell/Screen.h"

namespace tovila {

class MenuScreen : public Screen {
 public:
  static constexpr const char* kClip = "shell/menu:screen";

  MenuScreen(GameRoot& root, const RecipeRoutes& recipes)
      : Screen(root, kClip), recipes_(recipes), advert_(root) {}

  void enter() override;

 private:
  void askForRating();
  void offer(const RecipeRoute& recipe);
  // A press on the recipe's icon.
  void downfun10(const RecipeRoute& recipe);
  void start(const RecipeRoute& recipe);

  const RecipeRoutes& recipes_;
  AdvertWait advert_;
};

}  // namespace tovila
