/*
 * Buys what the list or bubble shows, matching goods by the picture file they are drawn with.
 * playShop() waits for a wish, sometimes carries a wrong good first, then finds the one good with
 * the wished picture and drops it into the container. This repeats until "allBought" is shown.
 * Nothing is remembered between rounds; wish and shelves are read from the screen each time.
 */
#include "playthrough/screens/Shops.h"

#include "engine/Shapes.h"

namespace tovila {
namespace {

// The picture of the good that a node shows, leaving out shadows and crates.
std::string goodIn(const Node& node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    const std::string& file = sprite->picture()->file();
    return file.find("pantry/") == std::string::npos ? "" : file;
  }
  // Searches depth first and takes the first visible picture from the pantry; an empty result
  // means that the node shows no good.
  for (const auto& child : node.children())
    if (std::string good = child->visible ? goodIn(*child) : ""; !good.empty()) return good;
  return "";
}

// The goods that can be taken and that look like `good`, or else all that do not.
void findGoods(Node& node, const std::string& good, bool alike, std::vector<Node*>& found) {
  if (!node.visible) return;
  // The search stops at a button, so a good is found as the whole thing to press and not as a part
  // of it. With an empty `good` and `alike` false, every button that shows a good matches.
  if (!node.buttonMode) {
    for (const auto& child : node.children()) findGoods(*child, good, alike, found);
  } else if (const std::string own = goodIn(node); !own.empty() && (own == good) == alike) {
    found.push_back(&node);
  }
}

std::vector<Node*> goodsOnShelves(Player& player, const std::string& good, bool alike) {
  std::vector<Node*> found;
  findGoods(player.screen(), good, alike, found);
  return found;
}

// The good that the list or the bubble asks for, once it stands out.
Node* wishShown(Player& player) {
  Node* wish = player.shown("wish");
  const Clip* ask = wish ? wish->asClip() : nullptr;
  return ask && ask->playing() && player.settled(*wish) ? wish : nullptr;
}

Node* anotherGood(Player& player, const std::string& good) {
  const auto others = goodsOnShelves(player, good, false);
  if (others.empty()) return nullptr;
  // The x of a random point serves as the random number: 130.6 with 7 goods gives 130 % 7 = 4, the
  // fifth good.
  return others[static_cast<std::size_t>(player.anywhere().x) % others.size()];
}

Point container(Player& player) {
  const Node* spot = player.screen().findDeep("hitMc");
  if (!spot) player.fail("there is no container to put the goods in");
  return spot->stageBounds().centre();
}

void carry(Player& player, Node& good, Point to) {
  player.pressOn(good);
  player.glideTo(to, 45, [&] { player.shot("carrying"); });
  player.release();
}

void blunder(Player& player, const std::string& wanted) {
  player.fumble();
  Node* other = player.chance(0.4) ? anotherGood(player, wanted) : nullptr;
  if (!other) return;
  carry(player, *other, player.chance(0.6) ? container(player) : player.anywhere());
}

bool allBought(Player& player) { return player.shown("allBought") != nullptr; }

}  // namespace

void playShop(Player& player) {
  const auto askedOrDone = [&] { return allBought(player) || wishShown(player); };
  player.fumble();
  player.wait(2500ms);
  player.shot("greeting");
  player.waitUntil("the goods to become buttons",
                   [&] { return !goodsOnShelves(player, "", false).empty(); });
  for (;;) {
    player.waitUntil("a good to be asked for", askedOrDone);
    if (allBought(player)) break;
    player.shot("wish");
    blunder(player, goodIn(*wishShown(player)));
    // A blunder may have bought something.
    if (!wishShown(player)) continue;

    // Read again, since the wish may have changed during the blunder.
    const std::string wanted = goodIn(*wishShown(player));
    const auto goods = goodsOnShelves(player, wanted, true);
    if (goods.size() != 1)
      player.fail(wanted + " is on the shelves " + std::to_string(goods.size()) + " times");
    carry(player, *goods[0], container(player));
    // The same wish still standing after the drop means a refusal; no wish, or one for another
    // good, means that it was bought.
    if (const Node* wish = wishShown(player); wish && goodIn(*wish) == wanted)
      player.fail(wanted + " was asked for, but refused");
    player.wait(700ms);
  }

  player.wait(1s);
  player.shot("all-bought");
  Node* keepsake = player.chance(0.5) ? anotherGood(player, "") : nullptr;
  // Pressed but not released, so that the screen changes with a good in the hand. The drag must
  // have ended by itself by the next screen, which is why the release comes after that check.
  if (keepsake) player.pressOn(*keepsake);
  player.waitForNextScreen();
  if (!player.root().dragMc.idle()) player.fail("a good has come along into the kitchen");
  if (keepsake) player.release();
}

}  // namespace tovila
