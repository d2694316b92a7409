/*
 * Runs a shop in which the bubble's current frame is the state: it decides what is asked for and
 * what is accepted. `open` greets, `endGreeting` shows the first wish and arms the goods, and from
 * then on `buy` and `check` alternate until `finish`. Each change of the bubble's frame goes
 * through `say`, which also renews the cue.
 */
#include "pages/shopping/WishShopping.h"

#include "engine/Clip.h"

namespace tovila {
namespace {

constexpr double kParkX = 1900;

// Frames of the bubble.
constexpr int kGreeting = 2, kPraise = 3;
// Wish 1 is on frame 4, right after the praise, so eight wishes need frames 4 to 11.
constexpr int wishFrame(int number) { return kPraise + number; }

bool isCrate(const Node& good) { return good.name.starts_with(WishShopping::kCrates); }

}  // namespace

WishShopping::WishShopping(GameRoot& root, const ShopTable& table, const RecipeRoute& recipe)
    : ShoppingPage(root, table, recipe, kParkX) {}

void WishShopping::open() {
  scope.after(700ms, [this] {
    say(kGreeting);
    scope.after(3500ms, [this] { endGreeting(); });
  });
}

void WishShopping::endGreeting() {
  transitions().zoomOut(bubble, 500ms);
  // The wait outlasts the 500 ms zoom, so the frame changes only once the greeting has gone.
  scope.after(700ms, [this] {
    say(wishFrame(1));
    armGoods();
  });
}

void WishShopping::take(Clip& good) {
  if (isCrate(good)) return ShoppingPage::take(good);
  sound(Effect::rollsound1);
  good.visible = false;
}

// After a purchase the bubble stays on the old wish until `check` moves it on; the visible picture
// keeps that wish from being met twice.
bool WishShopping::accepts(int number) const {
  return bubble.currentFrame() == wishFrame(number) && !picture(number).visible;
}

void WishShopping::buy(Clip& good, int number) {
  // A crate goes back to its place for further use, while any other good stays hidden as `take`
  // left it.
  if (isCrate(good)) putBack(good);
  container.clip("starAnim").gotoAndPlay(2);
  transitions().zoomIn(picture(number), 1s);
  transitions().zoomOut(bubble, 1s);
}

int WishShopping::asked() const {
  const int number = bubble.currentFrame() - kPraise;
  // The greeting gives -1 and the praise 0, so neither asks for a good. The range is tested before
  // `accepts`, which looks up the picture of that number.
  return number >= 1 && number <= std::ssize(shop.wanted) && accepts(number) ? number : 0;
}

Clip* WishShopping::ask(int number) const {
  return bubble.currentFrame() == wishFrame(number) ? &bubble.clip("wish") : nullptr;
}

void WishShopping::check(int bought) {
  // Wishes are met in order, so the count of goods bought is also the number of the last wish:
  // after three, wish 4 follows on frame 7.
  const int nextWish = wishFrame(bought + 1);
  if (praiseNumber(bought) == 0) return say(nextWish);
  guide.gotoAndStop(kHappy);
  say(kPraise);
  scope.after(kPraiseTime, [this, nextWish] {
    guide.gotoAndStop(kIdle);
    transitions().zoomOut(bubble, 500ms);
    scope.after(500ms, [this, nextWish] { say(nextWish); });
  });
}

void WishShopping::finish() {
  sound(Effect::effectsound);
  guide.gotoAndStop(kHappy);
  popUp(finalBubble);
}

void WishShopping::say(int frame) {
  sound(Effect::bubblesound);
  bubble.gotoAndStop(frame);
  popUp(bubble);
  // This must follow the change of frame, from which `asked` and `ask` work out the wish.
  showAsked();
}

void WishShopping::popUp(Node& node) {
  transitions().zoomIn(node, 500ms);
  transitions().photoIn(node, 1200ms);
}

std::vector<GoodsGroup> marketStall(const char* m, const char* c, const char* e, const char* g,
                                    const char* h, const char* j) {
  // clang-format off
  return {{WishShopping::kCrates, 15},
          {m}, {"Jn"}, {"Ja"}, {"Jb"}, {c}, {"Jd"}, {e}, {"fullItem/Jf"}, {g}, {h}, {"Ji"}, {j},
          {"Jt"}, {"Js"}, {"Jr"}, {"Jq"}, {"Jl", 4}, {"Jo", 4}, {"Jp", 4}, {"Jk"}};
  // clang-format on
}

}  // namespace tovila
