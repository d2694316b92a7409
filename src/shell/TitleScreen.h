// The title: the cooks and their desserts slide in, then the lettering and the buttons appear.
// Coming here starts the game afresh, with no recipe chosen or done.
#pragma once

#include <vector>

#include "shell/AdvertWait.h"
#include "shell/Screen.h"

namespace tovila {

class TitleScreen : public Screen {
 public:
  static constexpr const char* kClip = "shell/title:screen";

  explicit TitleScreen(GameRoot& root) : Screen(root, kClip), advert_(root) {}

  void enter() override;

 private:
  // The intro, link by link.
  void funV2();  // cooks and desserts
  void funV1();  // lettering
  void funV4();  // play button
  void funV5();  // more-games button
  void zoomIn(const char* name, Effect effect);

  void playbutfunc();  // the play button is pressed
  void playGameEvt();  // its advert is over

  std::vector<std::pair<Node*, double>> places_;  // what slides in, and to which x
  AdvertWait advert_;
};

}  // namespace tovila
