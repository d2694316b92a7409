/*
 * Plays a recipe's stages in the order of its table. `startStage` shows a stage's frame and runs
 * its steps; when they are done, `finishStage` waits out the end delay and `leaveStage` moves on
 * to the next row.
 */
#include "restaurant/RestaurantGame.h"

#include <algorithm>

#include "engine/ContentError.h"
#include "shell/GameRoot.h"

namespace tovila {

RestaurantGame::RestaurantGame(GameRoot& root, const RestaurantRecipe& recipe,
                               const RecipeRoute& route)
    : Screen(root, recipe.clip), recipe_(recipe), route_(route), zoom_(scope, view(), recipe.zoom) {
  view().name = "bgclip";
}

void RestaurantGame::enter() {
  scope.listen(arm("corner/menuBut"), event::kDown, [this](Event&) { menufun(); });
  startStage(root.progress.mainlevelvar);
}

void RestaurantGame::startStage(const std::string& label) {
  const auto row = std::ranges::find(recipe_.stages, label, &StageRow::label);
  if (row == recipe_.stages.end())
    throw ContentError(recipe_.clip, "has no stage \"" + label + '"');
  root.trace("stage", label);
  view().gotoAndStop(label);
  if (view().find("corner/moregames7")) armMoreGames("corner/moregames7");
  stage_ = std::make_shared<RestaurantStage>(root, view(), zoom_, *row, [this] { finishStage(); });
  // Called only once `stage_` is set: a stage without steps calls `finishStage` at once, which
  // reads it.
  stage_->nextStep();
}

void RestaurantGame::finishStage() {
  if (auto* cook = dynamic_cast<Clip*>(view().findDeep("cook"))) cook->gotoAndStop(2);
  // Otherwise the zoom waits for `leaveStage`.
  if (!recipe_.zoomsOutAtWipe) zoom_.out();
  scope.after(stage_->row.endDelay, [this] { leaveStage(); });
}

void RestaurantGame::leaveStage() {
  const StageRow& row = stage_->row;
  // The row's place in the table plus one, so a stage that is left needs another after it; `at`
  // throws if there is none.
  const std::string& next = recipe_.stages.at(&row - recipe_.stages.data() + 1).label;
  stage_->scope.close();
  // `row` and `next` lie in the recipe's table and stay valid after the stage is gone.
  root.stage.retire(std::move(stage_));
  zoom_.out();
  root.playWipe();

  // An advert break leaves this screen, and `enter` takes up the game again from this label.
  if (row.advertBreak || !row.byWayOf.empty()) root.progress.mainlevelvar = next;
  if (row.advertBreak) return root.gotoAndStop(route_.advertBreak);
  if (!row.byWayOf.empty()) view().gotoAndStop(row.byWayOf);
  startStage(next);
}

void RestaurantGame::menufun() {
  // Before this very press can go on to start the mixer.
  stage_->scope.close();
  root.sounds.stopSound();
  root.sounds.stopCommon();
  root.gotoAndStop("menupage");
}

}  // namespace tovila
