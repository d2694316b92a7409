/*
 * Lays out one icon for each recipe and starts the recipe pressed, after a rewarded video if it is
 * locked. Starting sets the recipe's mark in checkNum to 1, by which the intro panel finds it, and
 * jumps to its first screen. Those first screens are read ahead while the menu shows.
 */
#include "shell/MenuScreen.h"

#include "shell/GameRoot.h"

namespace tovila {
namespace {

constexpr int kLockedFrame = 2;
constexpr int kDoneFrame = 3;
constexpr int kIconsInRow = 4;

}  // namespace

void MenuScreen::enter() {
  askForRating();
  root.playWipe();
  root.progress.mainlevelvar = "bg1";
  std::vector<std::string> firsts;
  for (const RecipeRoute& recipe : recipes_) {
    offer(recipe);
    firsts.push_back(recipe.first());
  }
  root.readAhead(firsts);
  view().child("arrowClip2").visible = false;
  sound(Effect::iconsound);
  armMoreGames("moregames3");
}

void MenuScreen::askForRating() {
  if (!root.rateBox) return;
  RateBoxExample& rateBox = *root.rateBox;
  if (rateBox.areRatingConditionsMet() && !rateBox.didRateCurrentVersion())
    rateBox.showRatingDialog();
  // Raised after the test above, so this visit counts towards the conditions from the next one on.
  rateBox.incrementEventCounter();
}

void MenuScreen::offer(const RecipeRoute& recipe) {
  Clip& icon = view().clip(recipe.icon);
  // Locked goes before done; a recipe that is neither keeps the frame its icon already shows.
  if (root.locks.locked(recipe.number))
    icon.gotoAndStop(kLockedFrame);
  else if (root.progress.selectNo[recipe.number])
    icon.gotoAndStop(kDoneFrame);
  // Recipes up to number 4 fly in from the top, the others from the bottom.
  transitions().flyIn(icon, recipe.number <= kIconsInRow ? Compass::Top : Compass::Bottom, 1s);
  // The handler keeps a reference to the recipe, so the table must outlive this screen.
  scope.listen(arm(icon), event::kDown, [this, &recipe](Event&) { downfun10(recipe); });
}

void MenuScreen::downfun10(const RecipeRoute& recipe) {
  // Asked anew at each press, so a recipe unlocked since the icons were laid out starts without a
  // video.
  if (!root.locks.locked(recipe.number)) return start(recipe);
  advert_.rewardedVideo([this, &recipe] {
    root.locks.unlock(recipe.number);
    start(recipe);
  });
}

void MenuScreen::start(const RecipeRoute& recipe) {
  sound(Effect::rollsound1);
  root.progress.checkNum[recipe.number] = 1;
  // A pointer to a member function of the sound bank; null leaves the music alone.
  if (recipe.music) (root.sounds.*recipe.music)();
  root.gotoAndStop(recipe.first());
}

}  // namespace tovila
