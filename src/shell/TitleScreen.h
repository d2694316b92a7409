// The title: the cooks and their desserts slide in, then the lettering and the buttons appear.
// Coming here starts the game afresh, with no recipe chosen or done.
#pragma once

#include "shell/AdvertWait.h"
#include "shell/Screen.h"

namespace tovila {

class TitleScreen : public Screen {
 public:
  explicit TitleScreen(GameRoot& root) : Screen(root, "shell/title:screen"), advert_(root) {}

  void enter() override;

 private:
  void startIntro();
  void zoomIn(const char* name, Effect effect);
  void playbutfunc();

  AdvertWait advert_;
};

}  // namespace tovila
