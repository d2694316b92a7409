/*
 * Drags toppings onto the dish one by one, checks each, and then checks the finished dessert and
 * the result screen. play() goes through put(), which opens the panel, scrolls to the item,
 * carries it over and compares the layer's frame with the topping's number. The nodes are looked
 * up by path as they are needed, and movement has to end before the next press. showOff() compares
 * the frames left on the dish with those of the dessert shown.
 */
#include "playthrough/screens/DecorationPlayers.h"

namespace tovila {
namespace {

constexpr int kMostScrolls = 2;

// Tries on all six toppings of every category, clears the layer, and then keeps one.
class Decorator {
 public:
  Decorator(Player& player, const DecorationTable& table, const RecipeRoute& route)
      : player_(player), table_(table), route_(route) {}

  void play() {
    player_.waitFor(table_.show);
    player_.shot("bare");
    // Runs on across the sides, so categories in a row keep different toppings: the first keeps 1,
    // the sixth 6, the seventh 1 again.
    int kept = 0;
    for (const DecorationSide& side : table_.sides) {
      for (const Category& category : side.categories) {
        for (int topping = 1; topping <= kToppingsPerCategory; ++topping)
          put(side, category, topping);
        player_.tap(side.clear);
        // Checked before the next topping goes on, which would hide a layer that had not been
        // cleared.
        expectFrame(category, category.startFrame);
        put(side, category, kept++ % kToppingsPerCategory + 1);
      }
      player_.tap(side.close);
    }
    showOff();
  }

 private:
  Node& part(const std::string& path) const { return player_.screen().child(path); }

  void expectFrame(const Category& category, int frame) {
    const int shown = part(table_.dish).clip(category.layer).currentFrame();
    if (shown != frame)
      player_.fail(category.layer + " shows frame " + std::to_string(shown) + ", not " +
                   std::to_string(frame));
  }

  void settle(const Node& node) {
    player_.waitUntil(node.describe() + " to come to rest", [&] { return player_.settled(node); });
  }

  // Presses the arrow that points to the button until the button's middle shows.
  void scrollTo(const Node& holder, const ScrollStrip::Parts& parts, const Node& button) {
    for (int scrolls = 0;; ++scrolls) {
      settle(button);
      const Point middle = button.toStage().apply(Point{});
      if (button.contains(player_.stage().pointer().targetAt(middle))) return;
      if (scrolls == kMostScrolls) player_.fail("no arrow brings " + button.name + " into view");
      // One sum serves strips that run across and strips that run down: a button at (-120, 0) from
      // the holder's origin gives -120 and taps back, one at (0, 80) gives 80 and taps next.
      const Point way = middle - holder.toStage().apply(Point{});
      player_.tap(holder.child(way.x + way.y > 0 ? parts.next : parts.back));
    }
  }

  void open(const DecorationSide& side, const Category& category) {
    const Node& panel = part(side.panel);
    settle(panel);
    const bool isOpen = player_.spotOn(panel.child(side.close)).has_value();
    if (isOpen && panel.find(category.strip.strip)) return;
    // Where the bar does not scroll, another category's panel is closed before the new button is
    // tapped. A scrolling side changes category with its panel left open.
    if (isOpen && !side.scrolls()) player_.tap(side.close);
    const Node& bar = part(side.bar);
    if (side.scrolls()) {
      const Node* button = bar.findDeep(category.button);
      if (!button) player_.fail("the bar has no \"" + category.button + '"');
      scrollTo(bar, side.barStrip, *button);
    }
    player_.tap(category.button);
    settle(panel);
  }

  // The fumble comes before open(), which judges the panel as it then stands and so copes with
  // what stray presses changed.
  void put(const DecorationSide& side, const Category& category, int topping) {
    player_.fumble();
    open(side, category);
    const std::string name = category.items + std::to_string(topping);
    Node& item = part(side.panel).child(category.item(topping));
    scrollTo(part(side.panel), category.strip, item);
    while (player_.chance(0.2)) carry(item, player_.anywhere());

    // The still is of the prompt: the topping in the hand on its way to the dish.
    const Node& dish = part(table_.dish);
    carry(item, (category.dropsOnLayer ? dish.child(category.layer) : dish).stageBounds().centre(),
          [&] { player_.shot(name); });
    expectFrame(category, topping);
    settle(dish.child(category.layer));
  }

  void carry(Node& item, Point to, const std::function<void()>& halfway = {}) {
    player_.pressOn(item);
    // Without this, a press that picks up nothing would show only later, as a wrong frame on the
    // dish.
    if (player_.root().dragMc.idle()) player_.fail(item.name + " cannot be picked up");
    player_.glideTo(to, 45, halfway);
    player_.release();
  }

  void showOff() {
    // Read before the tap that leaves the dish. Categories that share a layer share one entry.
    std::map<std::string, int> frames;
    for (const DecorationSide& side : table_.sides)
      for (const Category& category : side.categories)
        frames[category.layer] = part(table_.dish).clip(category.layer).currentFrame();
    player_.tap(table_.show);
    if (player_.root().currentLabel() != route_.result) player_.fail("the dessert was not shown");
    for (const auto& [layer, frame] : frames) {
      // A layer that is missing or is no Clip gives null here, and fails like a wrong frame.
      const auto* shown = dynamic_cast<const Clip*>(player_.shown(layer));
      if (!shown || shown->currentFrame() != frame) player_.fail(layer + " is not as decorated");
    }
  }

  Player& player_;
  const DecorationTable& table_;
  const RecipeRoute& route_;
};

}  // namespace

void playDecoration(Player& player, const DecorationTable& table, const RecipeRoute& route) {
  Decorator(player, table, route).play();
}

void playResult(Player& player, const ResultTable& table, const RecipeRoute& route) {
  player.waitFor(table.replay.name);
  player.shot("result");
  if (!table.picture.empty()) {
    player.tap(table.save.name);
    player.tap(table.print.name);
  }
  player.fumble();
  player.tap(table.menu);
  if (!player.root().progress.selectNo[route.number]) player.fail("the recipe is not marked done");
}

}  // namespace tovila
