/*
 * Runs the shop that works from a list, by filling in the hooks of ShoppingPage, which does the
 * dragging and the counting. open() sets the scene and starts a timed chain in which each stage
 * calls the next: guide, basket, greeting, list, the last 500 + 600 + 400 + 2700 = 4200 ms in.
 * Goods can be bought from the start, but none is pointed out until the list is visible.
 */
#include "pages/shopping/ListShopping.h"

#include "shell/GameRoot.h"

namespace tovila {
namespace {

constexpr double kParkX = 1900;
constexpr double kGuideX = 363;
constexpr double kBelowStage = 1700;
constexpr int kShut = 1, kOpen = 2;

// Frames of the bubble.
constexpr int kSilent = 1, kGreeting = 2;
// Picked by praise number less one, so praiseAt may hold at most four entries; at() throws beyond
// that.
constexpr std::array kPraises = {3, 5, 6, 7};

}  // namespace

ListShopping::ListShopping(GameRoot& root, const ListShop& table, const RecipeRoute& recipe)
    : ShoppingPage(root, table.shop, recipe, kParkX),
      list_(view().clip(table.list)),
      listButton_(view().child(table.listButton)),
      cupboard_(view().clip(table.cupboard)),
      wrongAnim_(view().clip(table.wrongAnim)),
      basketY_(table.basketY) {
  if (table.lateButtons)
    lateButtons_ = {&view().child(shop.menuButton), &view().child(shop.moreGames)};
}

void ListShopping::open() {
  guide.x = kLeftOfStage;
  container.y = kBelowStage;
  list_.visible = false;
  // The list stays open to the end, so its own buttons are never offered.
  listButton_.visible = list_.child("closeBut").visible = false;
  // Empty unless the table asks for late buttons, which then wait for bringBasket().
  for (Node* button : lateButtons_) button->visible = false;
  arm(cupboard_);
  armGoods();
  scope.after(500ms, [this] {
    sound(Effect::panel2sound);
    slide(guide, kGuideX);
    scope.after(600ms, [this] { bringBasket(); });
  });
}

void ListShopping::bringBasket() {
  sound(Effect::iconsound);
  slideToY(container, basketY_);
  for (Node* button : lateButtons_) transitions().zoomIn(*button, 700ms);
  scope.after(400ms, [this] { greet(); });
}

void ListShopping::greet() {
  sound(Effect::bubblesound);
  bubble.gotoAndStop(kGreeting);
  transitions().zoomIn(bubble, 700ms);
  scope.after(2700ms, [this] { showList(); });
}

void ListShopping::showList() {
  sound(Effect::cutsound);
  bubble.gotoAndStop(kSilent);
  transitions().flyIn(list_, Compass::Bottom, 600ms);
  showAsked();
}

// The list asks once it is up.
int ListShopping::asked() const { return list_.visible ? firstOpen() : 0; }

Clip* ListShopping::ask(int number) const { return openEntry(list_, "nn", number); }

void ListShopping::press(Node& target) {
  if (&target != &cupboard_) return ShoppingPage::press(target);
  sound(Effect::rollsound);
  cupboard_.gotoAndStop(cupboard_.currentFrame() == kShut ? kOpen : kShut);
}

void ListShopping::take(Clip& good) {
  sound(Effect::rollsound);
  good.gotoAndStop(kTaken);
}

// The flown-in picture is what firstOpen() looks at to find the next good, and the ticked entry
// makes openEntry() return null, so the bought good drops out of the highlighting.
void ListShopping::buy(Clip& good, int number) {
  disable(good);
  transitions().flyIn(picture(number), Compass::Top, 1s);
  list_.clip("nn" + std::to_string(number)).gotoAndStop(kTicked);
  container.clip("starAnim").gotoAndPlay(2);
}

void ListShopping::miss() { sound(Effect::wrongsound); }

void ListShopping::check(int bought) {
  // With praiseAt {2, 4, 6}, the fourth purchase is praise 2 and shows bubble frame 5, while the
  // third gives 0 and no praise.
  const int praise = praiseNumber(bought);
  if (praise == 0) return;
  sound(Effect::bubblesound);
  guide.gotoAndStop(kHappy);
  bubble.gotoAndStop(kPraises.at(praise - 1));
  transitions().zoomIn(bubble, 700ms);
  scope.after(kPraiseTime, [this] {
    guide.gotoAndStop(kIdle);
    bubble.gotoAndStop(kSilent);
  });
}

void ListShopping::finish() {
  transitions().flyOut(list_, Compass::Bottom, 600ms);
  root.playStars();
  cupboard_.gotoAndStop(kShut);
  disable(cupboard_);
  guide.gotoAndStop(kHappy);
  bubble.gotoAndStop(kSilent);
  transitions().zoomIn(finalBubble, 700ms);
  // Unwanted goods are still on the shelves, so they are disabled too and cannot be picked up
  // during the farewell.
  for (Clip* good : goods()) disable(*good);
}

}  // namespace tovila
