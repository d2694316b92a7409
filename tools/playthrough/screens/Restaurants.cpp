/*
 * Plays a restaurant game move by move until the visit number changes or a cake appears. Each move
 * waits until the screen offers something, then delivers what is in the hand, follows the arrow,
 * buys a listed good, or holds or stirs, in that order of preference. What is being dragged is the
 * state that passes from one move to the next: a drop that misses leaves it in the hand, and a
 * later move tries again. Once the cake is shown, decorate() takes over and plays to the end
 * screen.
 */
#include "playthrough/screens/Restaurants.h"

namespace tovila {
namespace {

// Bounds both the moves of one restaurant and the rounds of one stir or hold, so that a game that
// is stuck fails instead of running on.
constexpr int kMostMoves = 2000;
constexpr int kLines = 6;
constexpr int kChoices = 5;
// How far below its tip the arrow may mean something, and where one lets go of what one carries.
constexpr int kHintReach = 200;
constexpr Point kBelowHint{0, 50};

// Null if there is no such node or it is not a Clip; callers use this to find where a numbered
// family ends.
Clip* numbered(Player& player, const std::string& family, int number) {
  return dynamic_cast<Clip*>(player.screen().find(family + std::to_string(number)));
}

void shot(Player& player, const std::string& what) {
  player.shot(restaurantStage(player) + '-' + what);
}

std::optional<Point> hintTip(Player& player) {
  const Node* tip = player.shown("hand_mc/tip");
  // An arrow still on its way would point at the wrong place, so it counts as absent until it
  // rests.
  if (!tip || !player.settled(*tip)) return std::nullopt;
  const Point spot = tip->toStage().apply(Point{});
  return kStageRect.contains(spot) ? std::optional(spot) : std::nullopt;
}

// The first spot under the arrow at which something can be pressed.
std::optional<Point> hintedSpot(Player& player) {
  const auto tip = hintTip(player);
  // Tries the tip itself and then every 10 units below it, down to 200, which makes 21 points.
  for (int down = 0; tip && down <= kHintReach; down += 10) {
    const Point spot = *tip + Point{0, 1.0 * down};
    if (player.stage().pointer().targetAt(spot).buttonMode) return spot;
  }
  return std::nullopt;
}

// A shelf good that looks like the first line of the order still open.
Node* wantedGood(Player& player) {
  for (int line = 1; line <= kLines; ++line) {
    const Clip* entry = numbered(player, "panel/panel", line);
    // Frame 1 marks a line that is still open; lines that are absent or on another frame are
    // passed over.
    if (!entry || entry->currentFrame() != 1) continue;
    const std::string& looks = entry->clip("picture/good").definition().place;
    // Goods are numbered from 1 without a gap, since the first missing number ends the search. If
    // none matches, the next open line is tried.
    for (int number = 1; Clip* good = numbered(player, "it", number); ++number)
      if (good->buttonMode && good->visible && good->clip("picture").definition().place == looks)
        return good;
  }
  return nullptr;
}

// Where the carried thing belongs.
std::optional<Point> destination(Player& player) {
  // The order matters, as several of these can be on the screen at once: the cake comes first,
  // then the bucket if there are shelves, then the ring, and last a point below the arrow. A tip
  // at (300, 200) gives (300, 250).
  if (const Node* cake = player.shown("cake")) return cake->stageBounds().centre();
  if (player.screen().find("it1"))
    return player.screen().child("bucket/hitMc").stageBounds().centre();
  if (const Node* ring = player.shown("hand_mc/ring")) return ring->toStage().apply(Point{});
  const auto tip = hintTip(player);
  return tip ? std::optional(*tip + kBelowHint) : std::nullopt;
}

// Something must be in the hand when this is called. One drop in five goes astray on purpose, and
// then the thing may stay in the hand, so callers that need it gone call this again.
void deliver(Player& player) {
  const int visit = player.root().visit();
  const bool misses = player.chance(0.2);
  const Node* carried = player.stage().pointer().dragged();
  const std::string name = carried->name;
  const auto target = destination(player);
  if (!target) player.fail("there is nowhere to take \"" + name + '"');
  const Point to = misses ? player.anywhere() : *target;
  player.glideTo((player.stage().pointer().position() + to) * 0.5);
  shot(player, "carrying-" + name);
  player.glideTo(to);
  player.press();
  player.release();
  // The menu button takes a press also while something is carried, and the decoration has it
  // where a miss can land.
  if (player.root().visit() != visit) throw Strayed();
  if (!misses && player.stage().pointer().dragged() == carried)
    player.fail('"' + name + "\" was not taken where the hint points");
}

void buy(Player& player, Node& good) {
  shot(player, "list");
  // Picks a number from 1 to 40: an x of 85.7 is cut to 85, leaves 5, and gives "it6". There may
  // be no such good, hence the test for null below.
  Node* other = numbered(player, "it", 1 + static_cast<int>(player.anywhere().x) % 40);
  player.pressOn(player.chance(0.3) && other && other->visible ? *other : good);
  deliver(player);
}

void followHint(Player& player, Point spot) {
  // Lets doors finish swinging.
  player.wait(300ms);
  shot(player, "hint");
  player.jumpTo(spot);
  player.press();
  // The same press may pick something up or just work a button; what hangs on the pointer
  // afterwards tells which.
  if (player.stage().pointer().dragged()) return deliver(player);
  player.release();
}

void holdOrStir(Player& player, const Node& hint) {
  const Node* way = player.shown("hint_mc");
  const bool stirs = way != nullptr;
  // The finger of a stir gives way while it is pressed; the way stays until the stir is done.
  const Node& cue = stirs ? *way : hint;
  // Worked out before the press, because the finger may be gone while the stirring goes on around
  // this point.
  const Point middle = hint.toStage().apply(Point{});
  player.wait(200ms);
  shot(player, stirs ? "stir" : "hold");
  player.jumpTo(middle);
  player.press();
  // Now and then the player lets go early. The cue is then still shown, so a later move can take
  // the mixing up again.
  for (int move = 1; cue.shown() && !player.chance(0.01); ++move) {
    if (move > kMostMoves) player.fail("the mixing never ends");
    // Runs round an ellipse that reaches 90 to each side and 30 up and down, one turn in about 31
    // moves.
    player.jumpTo(stirs ? middle + Point{std::sin(move / 5.0) * 90, std::cos(move / 5.0) * 30}
                        : middle);
    if (move % (stirs ? 20 : 50) == 0) shot(player, "mixing");
  }
  player.release();
}

void tapOnceArmed(Player& player, std::string_view path) {
  Node& button = player.waitFor(path);
  if (!button.buttonMode) player.fail(button.describe() + " is not a button");
  player.tap(button);
}

void putOnTopping(Player& player, int category, int option) {
  player.tap("panel/pann/c" + std::to_string(category));
  player.wait(600ms);
  const std::string path = "panel1/pann/c" + std::to_string(option);
  // An option that cannot be pressed yet is scrolled to: 4 and 5 lie towards "bt2", 1 to 3 towards
  // "bt1".
  if (!player.spotOn(player.screen().child(path))) player.tap(option > 3 ? "bt2" : "bt1");
  Node& button = player.waitFor(path);
  shot(player, "options");
  player.pressOn(button);
  while (player.stage().pointer().dragged()) deliver(player);
  const Clip* layer = numbered(player, "cake/c", category);
  if (!layer) player.fail("the cake has no layer " + std::to_string(category));
  if (layer->currentFrame() != option) player.fail("the topping is not on its layer");
  player.wait(1s);
}

bool onEndScreen(Player& player) { return player.screen().clip("celebration").currentFrame() == 2; }

void decorate(Player& player) {
  player.wait(1s);
  shot(player, "plain");
  for (int category = 1; category <= kChoices; ++category) {
    player.fumble();
    while (player.stage().pointer().dragged()) deliver(player);
    player.wait(1s);
    // A stray press may already have ended the decorating, and then there are no toppings left to
    // put on.
    if (onEndScreen(player)) break;
    // Gives each category a different option, shifted by the recipe: with recipe 1, categories 1
    // to 5 get 3, 4, 5, 1 and 2.
    putOnTopping(player, category, (category + player.options().recipe) % kChoices + 1);
  }
  shot(player, "decorated");
  if (!onEndScreen(player)) tapOnceArmed(player, "showbt");
  player.waitFor("playagain");
  player.wait(1s);
  shot(player, "end");
  tapOnceArmed(player, "playagain");
}

}  // namespace

void playRestaurant(Player& player) {
  const int visit = player.root().visit();
  for (int moves = 0; player.root().visit() == visit; ++moves) {
    if (moves > kMostMoves) player.fail("the stage \"" + restaurantStage(player) + "\" never ends");
    if (player.shown("cake")) return decorate(player);
    player.fumble();
    makeRestaurantMove(player);
  }
}

std::string restaurantStage(Player& player) {
  for (const auto& [label, frame] : player.screen().definition().labels)
    if (frame == player.screen().currentFrame()) return label;
  return "";
}

void makeRestaurantMove(Player& player) {
  const int visit = player.root().visit();
  const auto over = [&] { return player.root().visit() != visit || player.shown("cake"); };
  const auto carrying = [&] { return player.stage().pointer().dragged() != nullptr; };
  player.waitUntil("something to do", [&] {
    if (over()) return true;
    if (carrying()) return destination(player) && player.settled(player.screen());
    return hintedSpot(player) || wantedGood(player) || player.shown("bgclip/hint");
  });
  if (over()) return;
  if (carrying()) {
    // What it is to be dropped on may still be sliding in.
    player.wait(300ms);
    return deliver(player);
  }
  if (const auto spot = hintedSpot(player)) return followHint(player, *spot);
  if (Node* good = wantedGood(player)) return buy(player, *good);
  // The hint and the goods are ruled out by now, so the wait ended because this node is shown.
  holdOrStir(player, *player.shown("bgclip/hint"));
}

}  // namespace tovila
