// Before the shopping of the first two recipes, Tovila shows the dessert that was chosen.
#pragma once

#include "shell/Screen.h"

namespace tovila {

class IntroPanelScreen : public Screen {
 public:
  explicit IntroPanelScreen(GameRoot& root) : Screen(root, "shell/intro-panel:screen") {}

  void enter() override;

 private:
  void startIntro();
};

}  // namespace tovila
