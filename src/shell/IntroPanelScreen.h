// Before the shopping of the first two recipes, Tovila shows the dessert that was chosen.
#pragma once

#include "shell/RecipeRoute.h"
#include "shell/Screen.h"

namespace tovila {

class IntroPanelScreen : public Screen {
 public:
  static constexpr const char* kClip = "shell/intro-panel:screen";

  IntroPanelScreen(GameRoot& root, const RecipeRoutes& recipes)
      : Screen(root, kClip), recipes_(recipes) {}

  void enter() override;

 private:
  // The one chosen on the menu, or the last that comes here if the player came otherwise.
  const RecipeRoute& recipe() const;
  // Tovila slides in; then she cheers, and the panel appears.
  void funT1();
  void funT2();
  void downfun66(const std::string& pressed);  // any press

  const RecipeRoutes& recipes_;
};

}  // namespace tovila
