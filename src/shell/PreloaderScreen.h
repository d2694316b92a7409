// The first screen: a bar that fills in four seconds, then the title as soon as somebody is there.
#pragma once

#include "shell/Screen.h"

namespace tovila {

class PreloaderScreen : public Screen {
 public:
  static constexpr const char* kClip = "shell/preloader:screen";

  explicit PreloaderScreen(GameRoot& root) : Screen(root, kClip) {}

  void enter() override;

 private:
  void progressing();
  void doLoadGame();

  int frameLoaded_ = 0;
};

}  // namespace tovila
