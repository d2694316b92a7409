/*
 * Chooses by the label of the current screen what plays it, and repeats that until the recipe is
 * done. The choice comes from a map filled from the recipe table, with the shell's own screens as
 * its base. Each player function returns once its screen is left, or throws Strayed, after which
 * the loop carries on from whatever screen is showing.
 */
#include "playthrough/Route.h"

#include "app/RecipeTable.h"
#include "playthrough/screens/Cooking.h"
#include "playthrough/screens/DecorationPlayers.h"
#include "playthrough/screens/Restaurants.h"
#include "playthrough/screens/ShellPlayers.h"
#include "playthrough/screens/Shops.h"

namespace tovila {
namespace {

// A bound on the rounds, strayed ones included, so that a route that never ends becomes a failure.
constexpr int kMostScreens = 200;

ScreenPlayers allPlayers() {
  ScreenPlayers players = shellPlayers();
  for (const RecipeRow& row : recipeTable()) {
    const RecipeRoute& route = row.route;
    if (row.restaurant) {
      players[route.restaurant] = playRestaurant;
      continue;
    }
    const PageTables& pages = *row.pages;
    players[route.shop] = playShop;
    // This function and the two below keep references into the recipe table, so its rows and pages
    // must outlive the map, which lasts for the whole run.
    players[route.cooking] = [&pages](Player& player) { Cook(player, pages.cooking).play(); };
    players[route.decoration] = [&](Player& player) {
      playDecoration(player, pages.decoration, route);
    };
    players[route.result] = [&](Player& player) { playResult(player, pages.result, route); };
  }
  return players;
}

// Where the recipe ends.
const std::string& lastScreen(const RecipeRoute& route) {
  return route.restaurant.empty() ? route.result : route.restaurant;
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
    // Read before playing, since afterwards the current label is that of the next screen.
    const std::string label = player.root().currentLabel();
    bool played = true;
    try {
      playScreen(player);
    } catch (const Strayed&) {
      played = false;
    }
    // Reaching the menu is not enough. Straying there from the last screen leaves `played` false,
    // and the recipe is tried again.
    if (player.root().currentLabel() != "menupage") continue;
    if (const auto loops = player.outside().audio.loops(); !loops.empty())
      player.fail('"' + loops[0] + "\" is still looping after \"" + label + '"');
    // Recipes count from 1, the table from 0.
    if (played && label == lastScreen(recipeTable().at(player.options().recipe - 1).route)) return;
  }
  player.fail("the recipe goes round in circles");
}

}  // namespace tovila
