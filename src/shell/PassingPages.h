// Screens with nothing to play, which only pass the player on to the screen `next`.
#pragma once

#include "shell/AdvertWait.h"
#include "shell/Screen.h"

namespace tovila {

// Goes on when its advert has been closed, or has failed.
class AdvertBreakPage : public Screen {
 public:
  static constexpr const char* kClip = "shell/advert-break:screen";

  AdvertBreakPage(GameRoot& root, std::string next);

  void enter() override;

 private:
  void drawPose();
  void gameLoading();

  std::string next_;
  AdvertWait advert_;
};

// Goes on at once. It lets a screen start again, which a jump to its own label would not do.
class ReplayPage : public Screen {
 public:
  static constexpr const char* kClip = "shell/root:nothing";

  ReplayPage(GameRoot& root, std::string next);

  void enter() override;

 private:
  std::string next_;
};

}  // namespace tovila
