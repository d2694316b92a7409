/*
 * Does the part of shopping that the shops share: dragging goods to a container and counting the
 * wanted ones. press() puts a good in the hand through root.dragMc, release() buys it or puts it
 * back, and count() follows a moment later, to let the shop praise or to end the shopping and go
 * on to cooking. Derived shops fill in hooks such as open(), buy() and finish(). Numbers start at
 * 1, with 0 for none, and a wanted good's number is its place in the table's wanted.
 */
#include "pages/shopping/ShoppingPage.h"

#include <algorithm>

#include "shell/GameRoot.h"
#include "shell/Wanted.h"

namespace tovila {
namespace {

constexpr Millis kCheckDelay = 600ms;
constexpr Millis kFarewell = 3s;

// Counted from 1, or 0 if it is not there.
template <class Values, class Value>
int numberIn(const Values& values, const Value& value) {
  const auto found = std::ranges::find(values, value);
  return found == values.end() ? 0 : static_cast<int>(found - values.begin()) + 1;
}

}  // namespace

// Screen takes the clip name before the table is moved from; after that the names are read from
// shop.
ShoppingPage::ShoppingPage(GameRoot& root, ShopTable table, const RecipeRoute& recipe, double parkX)
    : Screen(root, table.clip),
      shop(std::move(table)),
      guide(view().clip(shop.guide)),
      bubble(view().clip(shop.bubble)),
      finalBubble(view().clip(shop.finalBubble)),
      container(view().clip(shop.container)),
      recipe_(recipe),
      parkX_(parkX),
      way_(root.library) {
  // The order of goods_ fixes the drag frames, as press() and release() turn a place in it into a
  // frame and back, so the shelves must keep the order of the carried pictures.
  for (const GoodsGroup& group : shop.shelves)
    for (int member = 1; member <= group.count; ++member)
      goods_.push_back(&view().clip(group.prefix + std::to_string(member)));
}

void ShoppingPage::enter() {
  root.playWipe();
  root.readAhead({recipe_.cooking});
  // The art names each good once, so the carried pictures come with the shop's own clip.
  root.dragMc.load(std::static_pointer_cast<Clip>(view().clip("carried").shared_from_this()));
  finalBubble.visible = false;
  // The hook runs before the pointer listeners are set, so a shop has placed its things before a
  // press is handled.
  open();
  onPointer(event::kDown, [this](Event& down) { press(*down.target); });
  onPointer(event::kUp, [this](Event&) { release(); });
  armMoreGames(shop.moreGames);
  arm(shop.menuButton);
}

void ShoppingPage::press(Node& target) {
  if (target.name == shop.menuButton) return menuExit();
  const int number = numberIn(goods_, &target);
  if (number == 0) return;
  root.dragMc.carry(shop.firstDragFrame + number - 1);
  // One cue at a time: a refusal still shaking gives way to the arrow.
  refusal().gotoAndStop(1);
  container.child("arrow").visible = true;
  take(*goods_[number - 1]);
  showAsked();
}

void ShoppingPage::take(Clip& good) {
  sound(Effect::rollsound1);
  good.gotoAndStop(kTaken);
}

void ShoppingPage::putBack(Clip& good) {
  good.gotoAndStop(kOnShelf);
  good.visible = true;
}

void ShoppingPage::release() {
  if (root.dragMc.idle()) return;
  // Reverses the sum in press(): with a first frame of 152, frame 156 is goods_[4].
  Clip& good = *goods_.at(root.dragMc.frame() - shop.firstDragFrame);
  // Asked before park() moves the carried picture away.
  const bool onContainer = root.dragMc.isOver(container.child("hitMc"));
  root.dragMc.park(parkX_);
  container.child("arrow").visible = false;

  const int number = numberIn(shop.wanted, good.name);
  if (onContainer && number > 0 && accepts(number)) {
    sound(Effect::winnersound);
    buy(good, number);
    scope.after(kCheckDelay, [this] { count(); });
  } else {
    putBack(good);
    if (!onContainer) {
      miss();
    } else {
      sound(Effect::wrongsound);
      refusal().gotoAndPlay(2);
    }
  }
  showAsked();
}

Clip& ShoppingPage::refusal() const { return container.clip("wrongAnim"); }

void ShoppingPage::count() {
  // With eight wanted goods, purchases 1 to 7 go to check() and the eighth to finish(), so a
  // praiseAt entry of 8 would never be used.
  if (++purchaseCounter_ < std::ssize(shop.wanted)) return check(purchaseCounter_);
  finish();
  scope.after(kFarewell, [this] { root.gotoAndStop(recipe_.cooking); });
}

void ShoppingPage::armGoods() {
  // A good that was bought during the intro stays disabled.
  for (Clip* good : goods_)
    if (good->input != Input::None) arm(*good);
}

void ShoppingPage::disable(Node& node) {
  node.input = Input::None;
  node.buttonMode = false;
}

Node& ShoppingPage::picture(int number) const {
  return container.child(shop.pictures + std::to_string(number));
}

// Goods may be bought in any order, so the first gap counts: with pictures 1 and 3 in, the answer
// is 2, and it is 0 once all are in.
int ShoppingPage::firstOpen() const {
  for (int number = 1; number <= std::ssize(shop.wanted); ++number)
    if (!picture(number).visible) return number;
  return 0;
}

Clip* ShoppingPage::openEntry(Clip& list, const std::string& prefix, int number) {
  Clip& entry = list.clip(prefix + std::to_string(number));
  return entry.currentFrame() == kTicked ? nullptr : &entry.clip("wish");
}

void ShoppingPage::showAsked() {
  // Nothing is asked for while a good is in the hand; the loops still visit the entries and goods,
  // so that an earlier highlight goes out.
  const int now = root.dragMc.idle() ? asked() : 0;
  for (int number = 1; number <= std::ssize(shop.wanted); ++number)
    if (Clip* shown = ask(number)) standOut(*shown, number == now);
  const Clip* wanted = nullptr;
  for (Clip* good : goods_) {
    const bool onShelf = good->visible && good->currentFrame() == kOnShelf;
    const bool standsOut = now != 0 && onShelf && numberIn(shop.wanted, good->name) == now;
    standOut(good->clip("wanted"), standsOut);
    if (standsOut) wanted = good;
  }
  showWay(wanted);
}

void ShoppingPage::showWay(const Clip* good) {
  // Set before layWay(), which dereferences it on each tick; a null good removes the tick
  // listener, so layWay() does not meet it.
  wayFrom_ = good;
  if (!good) {
    scope.unlisten(root.stage, event::kTick, DottedWay::kName);
    return way_.clear();
  }
  scope.listen(root.stage, event::kTick, DottedWay::kName, [this](Event&) { layWay(); });
  layWay();
}

// Clear of the guide's face, of the bubble and of the goods beside the one asked for.
void ShoppingPage::layWay() {
  std::vector<Rect> obstacles = besidesOf(*wayFrom_, goods_);
  obstacles.push_back(DottedWay::headOf(guide));
  if (bubble.shown()) obstacles.push_back(bubble.drawnBounds());
  way_.lay(view(), wayFrom(*wayFrom_), container.child("hitMc").stageBounds().centre(),
           std::move(obstacles));
}

int ShoppingPage::praiseNumber(int bought) const { return numberIn(shop.praiseAt, bought); }

void ShoppingPage::slideToY(Node& node, double y) {
  scope.tween(node, {.y = y, .duration = 1s, .ease = Ease::Strong});
}

}  // namespace tovila
