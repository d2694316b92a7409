// A recipe that is played within one clip, `bgclip`: shop, checkout, cooking and decoration are its
// labelled frames. The game starts at the stage that `mainlevelvar` names and goes from stage to
// stage as its recipe's table says.
#pragma once

#include "restaurant/RestaurantStage.h"
#include "restaurant/Zoom.h"
#include "shell/RecipeRoute.h"
#include "shell/Screen.h"

namespace tovila {

class RestaurantGame : public Screen {
 public:
  RestaurantGame(GameRoot& root, const RestaurantRecipe& recipe, const RecipeRoute& route);
  static std::string clipOf(const RestaurantRecipe& recipe, const RecipeRoute&) {
    return recipe.clip;
  }

  void enter() override;
  void call(const std::string& step) override { stage_->call(step); }

 private:
  void startStage(const std::string& label);
  void finishStage();
  void leaveStage();
  void menufun();  // the menu button is pressed

  const RestaurantRecipe& recipe_;
  const RecipeRoute& route_;
  Zoom zoom_;
  std::shared_ptr<RestaurantStage> stage_;
};

}  // namespace tovila
