// The eight recipes, each open, done, or locked until the player has watched a rewarded video.
#pragma once

#include "shell/AdvertWait.h"
#include "shell/Screen.h"

namespace tovila {

class MenuScreen : public Screen {
 public:
  explicit MenuScreen(GameRoot& root) : Screen(root, "shell/menu:screen"), advert_(root) {}

  void enter() override;

 private:
  void askForRating();
  void offer(int recipe);
  // A press on the recipe's icon.
  void downfun10(int recipe);
  void start(int recipe);

  AdvertWait advert_;
};

}  // namespace tovila
