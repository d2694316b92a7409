#include "playthrough/Route.h"

#include "playthrough/screens/Cooking.h"
#include "playthrough/screens/DecorationPlayers.h"
#include "playthrough/screens/Restaurants.h"
#include "playthrough/screens/ShellPlayers.h"
#include "playthrough/screens/Shops.h"

namespace tovila {
namespace {

constexpr int kMostScreens = 200;

// Where each recipe ends.
constexpr const char* kLastScreens[] = {"finalPage1", "finalPage", "finalPage2", "finalPage3",
                                        "page16",     "page14",    "page21",     "page22"};

ScreenPlayers allPlayers() {
  ScreenPlayers players = shellPlayers();
  players.merge(shopPlayers());
  players.merge(decorationPlayers());
  players.merge(cookingPlayers());
  players.merge(restaurantPlayers());
  return players;
}

}  // namespace

void playScreen(Player& player) {
  static const ScreenPlayers kPlayers = allPlayers();
  const auto row = kPlayers.find(player.root().currentLabel());
  // The preloader and the advert breaks go on by themselves.
  if (row == kPlayers.end()) return player.waitForNextScreen();
  row->second(player);
}

void playRecipe(Player& player) {
  for (int screens = 0; screens < kMostScreens; ++screens) {
    const std::string label = player.root().currentLabel();
    bool played = true;
    try {
      playScreen(player);
    } catch (const Strayed&) {
      played = false;
    }
    if (player.root().currentLabel() != "menupage") continue;
    if (const auto loops = player.outside().audio.loops(); !loops.empty())
      player.fail('"' + loops[0] + "\" is still looping after \"" + label + '"');
    if (played && label == kLastScreens[player.options().recipe - 1]) return;
  }
  player.fail("the recipe goes round in circles");
}

}  // namespace tovila
