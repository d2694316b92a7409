// Before the shopping of the first two recipes, Tovila shows the dessert that was chosen.
#pragma once

#include "shell/Screen.h"

namespace tovila {

class IntroPanelScreen : public Screen {
 public:
  explicit IntroPanelScreen(GameRoot& root) : Screen(root, "shell/intro-panel:screen") {}

  void enter() override;

 private:
  int recipe() const;
  // Tovila slides in; then she cheers, and the panel appears.
  void funT1();
  void funT2();
  void downfun66(const std::string& pressed);  // any press
};

}  // namespace tovila
