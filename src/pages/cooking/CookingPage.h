// The screen on which a recipe is cooked: its entry and its three ways out. What happens in
// between is the recipe's table, which a `StepChain` runs.
#pragma once

#include "pages/cooking/StepChain.h"
#include "shell/RecipeRoute.h"
#include "shell/Screen.h"

namespace tovila {

class CookingPage : public Screen {
 public:
  CookingPage(GameRoot& root, cooking::Recipe recipe, const RecipeRoute& route);
  static std::string clipOf(const cooking::Recipe& recipe, const RecipeRoute&) {
    return recipe.clip;
  }

  void enter() override;
  void call(const std::string& step) override { chain_.run(step); }

 private:
  void press(Node& target);
  void leaveFor(const std::string& label);

  cooking::Recipe recipe_;
  const RecipeRoute& route_;
  cooking::Kitchen kitchen_{root, scope, view(), recipe_.parts};
  cooking::StepChain chain_{kitchen_, recipe_};
};

}  // namespace tovila
