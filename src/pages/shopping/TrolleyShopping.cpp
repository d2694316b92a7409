/*
 * Runs a shop whose goods may go in in any order, with a checklist as the ask. The intro is a
 * chain of timers from `open` through `rollIn` to `think`, which arms the goods and then sets
 * `asking_`. After that the shop reacts to purchases: `buy` ticks the row and shows the picture,
 * `check` praises now and then, and `finish` clears the list away.
 */
#include "pages/shopping/TrolleyShopping.h"

#include "engine/Clip.h"

namespace tovila {
namespace {

constexpr double kParkX = 1700;
constexpr double kTrolleyX = 324;
constexpr double kChecklistBefore = 1500, kChecklistAfter = 1600;

// Frames of the bubble.
constexpr int kDaydream = 7, kPraise = 8, kOpeningThought = 9;

}  // namespace

TrolleyShopping::TrolleyShopping(GameRoot& root, const TrolleyShop& table,
                                 const RecipeRoute& recipe)
    : ShoppingPage(root, table.shop, recipe, kParkX),
      table_(table),
      checklist_(view().clip(table.checklist)) {}

void TrolleyShopping::open() {
  checklist_.y = kChecklistBefore;
  guide.x = container.x = kLeftOfStage;
  bubble.gotoAndStop("end");
  // From here the goods can be taken after 0.6 + 0.6 + 3 = 4.2 s, and the first one is asked for
  // at 4.7 s.
  scope.after(600ms, [this] { rollIn(); });
}

void TrolleyShopping::rollIn() {
  sound(Effect::cutsound);
  slide(guide, table_.guideX);
  slide(container, kTrolleyX);
  slideToY(checklist_, table_.checklistY);
  scope.after(600ms, [this] { think(); });
}

void TrolleyShopping::think() {
  sound(Effect::bubblesound);
  bubble.gotoAndStop(kOpeningThought);
  transitions().zoomIn(bubble, 500ms);
  scope.after(3s, [this] {
    transitions().zoomOut(bubble, 500ms);
    armGoods();
    // The checklist asks once the opening thought has gone.
    scope.after(500ms, [this] {
      asking_ = true;
      showAsked();
    });
  });
}

// Until `asking_` is set this gives 0, though the goods are armed half a second earlier. Later it
// gives the lowest number still missing: if good 2 goes in first, 1 is still asked for, and then
// 3.
int TrolleyShopping::asked() const { return asking_ ? firstOpen() : 0; }

Clip* TrolleyShopping::ask(int number) const { return openEntry(checklist_, table_.rows, number); }

void TrolleyShopping::buy(Clip& good, int number) {
  disable(good);
  // The tick is also state: `openEntry` passes over a ticked row, so `ask` stops offering it.
  checklist_.clip(table_.rows + std::to_string(number)).gotoAndStop(kTicked);
  transitions().flyIn(picture(number), Compass::Top, 1s);
}

void TrolleyShopping::check(int bought) {
  if (praiseNumber(bought) == 0) return;
  sound(Effect::bubblesound);
  bubble.gotoAndStop(kPraise);
  transitions().zoomIn(bubble, 700ms);
  scope.after(kPraiseTime, [this] { bubble.gotoAndStop(kDaydream); });
}

void TrolleyShopping::finish() {
  // One pop for the last good, and one for the final bubble.
  sound(Effect::bubblesound);
  sound(Effect::bubblesound);
  if (table_.finishEndsPraise) bubble.gotoAndStop(kDaydream);
  slideToY(checklist_, kChecklistAfter);
  transitions().zoomIn(finalBubble, 500ms);
}

}  // namespace tovila
