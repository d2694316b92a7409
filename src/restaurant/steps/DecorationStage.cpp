/*
 * The option strip, the cake and the hint hand form a loop here that runs until the show button
 * ends it. A category press sends the strip off the stage, changes its frame there and brings it
 * back; an option press puts that category's topping in the hand, and a drop on the cake sets the
 * matching layer. `shown_` goes from false to true once, in showbtfun, and from then on presses on
 * categories and options do nothing.
 */
#include "restaurant/steps/DecorationStage.h"

#include <array>

#include "pages/decoration/Lesson.h"
#include "shell/GameRoot.h"

namespace tovila {
namespace {

constexpr int kCategories = 5;
constexpr int kOptions = 5;
// Lies outside the categories 1 to 5, so the comparison with the current frame in clickfun lets
// the first press on any category through.
constexpr int kNoCategory = 8;
// Off the stage, whence the bar and the options come in.
constexpr double kBarOutX = -200;
constexpr double kOptionsOutX = 1800;
constexpr Millis kQuick = 200ms;
// How far over the top of the dessert the arrow stands while a topping is carried.
constexpr double kOverCake = 40;

}  // namespace

void DecorationStage::start() {
  // `barPlace_` and `optionsPlace_` took their values when the object was built, so moving the
  // panels away here does not lose the places they must slide back to.
  panel_.x = kBarOutX;
  panel1_.x = kOptionsOutX;
  stage.clip("corner/menuBut").moveTo({988, 696});
  stage.flashIn(cake_);
  level2();
  for (int category = 1; category <= kCategories; ++category)
    stage.onPress(stage.clip("panel/pann/c", category), [this, category] { clickfun(category); });
}

void DecorationStage::level2() {
  pann_.gotoAndStop(kNoCategory);
  // Clips count from 1 and the table from 0: `c1` gets startFrames[0], `c5` gets startFrames[4].
  for (int category = 1; category <= kCategories; ++category)
    stage.clip("cake/c", category).gotoAndStop(row.startFrames[category - 1]);
  stage.slide(panel_, barPlace_, 1s);
  stage.growOnHover(showbt_);
  stage.onNextPress(showbt_, [this] { showbtfun(); });
}

void DecorationStage::clickfun(int category) {
  stage.sound("btn");
  // The strip's frame doubles as the record of the open category, so a second press on the same
  // one changes nothing.
  if (shown_ || pann_.currentFrame() == category) return;
  stage.clip("panel/beckon").visible = false;
  // The frame changes only after the strip has arrived off the stage, so the swap is not seen.
  // `shown_` is tested again on arrival because the show button can be pressed during the slide.
  stage.slide(panel1_, {kOptionsOutX, optionsPlace_.y}, kQuick, [this, category] {
    if (!shown_) showCategory(category);
  });
}

void DecorationStage::showCategory(int category) {
  pann_.gotoAndStop(category);
  // The strip is on its way to its first stop, where the first option comes to the top.
  teach(category, 1);
  options_.toFirst(kQuick);
  stage.slide(panel1_, optionsPlace_, kQuick);
  // Bound afresh for each category, since the closure carries the category along with the option.
  for (int option = 1; option <= kOptions; ++option)
    stage.onPress(stage.clip("panel1/pann/c", option),
                  [this, category, option] { clickfun1(category, option); });
}

// The hand drags that option to the dessert, from its start, and the dotted way shows where it
// goes in every moment of the drag.
void DecorationStage::teach(int category, int option) {
  lesson_.visible = true;
  // The samples lie in one run of frames, five to a category: category 3 with option 2 gives 3 * 5
  // - 5 + 2 = 12.
  lesson_.clip("sample").gotoAndStop(category * kOptions - kOptions + option);
  lesson_.gotoAndPlay(1);
  stage.showWay(lesson_.child("start"), cake_);
}

void DecorationStage::clickfun1(int category, int option) {
  if (shown_) return;
  stage.sound("btn");
  Clip& topping = stage.clip("obj", category);
  topping.clip("c").gotoAndStop(option);
  lesson_.visible = false;
  // The top edge of the drawn cake is measured on the stage and turned into the coordinates of the
  // cake's parent, the same ones `cake_.y` is in. With `cake_.y` at 500 and the top at 380, the
  // height passed on is 500 - 380 + 40 = 160.
  const double top = cake_.parent()->fromStage({0, cake_.drawnBounds().y}).y;
  stage.hintOver(cake_, cake_.y - top + kOverCake);
  stage.carry(topping,
              [this, &topping, category, option] { clickfunUP1(topping, category, option); });
}

void DecorationStage::clickfunUP1(Clip& topping, int category, int option) {
  // With an empty `dropPart` the whole topping counts, otherwise only its child of that name. A
  // miss returns before putAway, so the topping stays in the hand.
  if (!cake_.overlaps(row.dropPart.empty() ? topping : topping.child(row.dropPart))) return;
  stage.sound("cut");
  stage.putAway();
  std::array<const Node*, kOptions> options{};
  for (int shown = 1; shown <= kOptions; ++shown)
    options[shown - 1] = &stage.clip("panel1/pann/c", shown);
  // The index that comes back counts from 0 and the options from 1, hence the added 1. The lesson
  // then shows an option from where the player has left the strip, not necessarily the first.
  teach(category, 1 + static_cast<int>(optionAtLessonStart(lesson_, options)));
  cake_.clip("starAnim").gotoAndPlay(2);
  stage.slide(showbt_, row.showButton, 1s);
  Clip& layer = stage.clip("cake/c", category);
  // A category has one layer, so a second topping of the same category takes the place of the
  // first.
  layer.gotoAndStop(option);
  stage.root.stage.transitions().fadeIn(layer, 300ms);
}

void DecorationStage::showbtfun() {
  // This also stops a strip that is still sliding out: its callback in clickfun sees the flag and
  // does not bring the options back.
  shown_ = true;
  lesson_.visible = false;
  stage.hideHint();
  stage.sound("btn");
  stage.root.playStars();
  stage.clip("cook").gotoAndStop(2);
  stage.clip("celebration").gotoAndStop(2);

  Node& moreGames = stage.clip("corner/moregames7");
  moreGames.moveTo({1129, 1000});
  stage.slide(moreGames, {1129, 590}, 1s);
  stage.slide(showbt_, {852, 1200}, 1s);
  stage.slide(panel_, {-500, 280}, 1s);
  stage.slide(panel1_, {2000, panel1_.y}, kQuick);
  stage.slide(stage.clip("QuindelloMc"), row.banner, 1s);

  Node& playagain = stage.clip("playagain");
  stage.slide(playagain, {1129, 445}, 1s);
  stage.growOnHover(playagain);
  stage.onNextPress(playagain, [this] { playagainfun(); });
  stage.root.chartBoost.showInterstitial();
}

void DecorationStage::playagainfun() const {
  stage.sound("btn");
  stage.root.playWipe();
  stage.root.gotoAndStop("menupage");
}

}  // namespace tovila
