#include "shell/MenuScreen.h"

#include "shell/GameRoot.h"

namespace tovila {
namespace {

constexpr int kLockedFrame = 2;
constexpr int kDoneFrame = 3;
constexpr int kIconsInRow = 4;

struct RecipeStart {
  const char* firstScreen;
  void (SoundBank::*startMusic)() = nullptr;
};

constexpr std::array<RecipeStart, 8> kRecipes = {{
    {"menupage1"},
    {"menupage1"},
    {"page9"},
    {"page10"},
    {"page19"},
    {"page20"},
    {"page21", &SoundBank::bg1soundChannel},
    {"page22", &SoundBank::bg2soundChannel},
}};

}  // namespace

void MenuScreen::enter() {
  askForRating();
  root.playWipe();
  root.progress.mainlevelvar = "bg1";
  for (int recipe = 1; recipe <= std::ssize(kRecipes); ++recipe) offer(recipe);
  view().child("arrowClip2").visible = false;
  sound(Effect::iconsound);
  armMoreGames("moregames3");
}

void MenuScreen::askForRating() {
  if (!root.rateBox) return;
  RateBoxExample& rateBox = *root.rateBox;
  if (rateBox.areRatingConditionsMet() && !rateBox.didRateCurrentVersion())
    rateBox.showRatingDialog();
  rateBox.incrementEventCounter();
}

void MenuScreen::offer(int recipe) {
  Clip& icon = view().clip("iconMc" + std::to_string(recipe));
  if (root.locks.locked(recipe))
    icon.gotoAndStop(kLockedFrame);
  else if (root.progress.selectNo[recipe])
    icon.gotoAndStop(kDoneFrame);
  transitions().flyIn(icon, recipe <= kIconsInRow ? Compass::Top : Compass::Bottom, 1s);
  scope.listen(arm(icon), event::kDown, [this, recipe](Event&) { downfun10(recipe); });
}

void MenuScreen::downfun10(int recipe) {
  if (!root.locks.locked(recipe)) return start(recipe);
  advert_.rewardedVideo([this, recipe] {
    root.locks.unlock(recipe);
    start(recipe);
  });
}

void MenuScreen::start(int recipe) {
  const RecipeStart& chosen = kRecipes.at(recipe - 1);
  sound(Effect::rollsound1);
  root.progress.checkNum[recipe] = 1;
  if (chosen.startMusic) (root.sounds.*chosen.startMusic)();
  root.gotoAndStop(chosen.firstScreen);
}

}  // namespace tovila
