#include "playthrough/screens/ShellPlayers.h"

#include "app/RecipeTable.h"

namespace tovila {
namespace {

// An advert may come between the press and the next screen. There is no fumbling here: nearly any
// stray press would choose another recipe.
void goOnBy(Player& player, const std::string& button) {
  const int visit = player.root().visit();
  player.waitUntil("an advert to fade away", [&] { return player.stage().children().size() == 1; });
  player.waitFor(button);
  player.shot(button);
  player.tap(button);
  // A locked recipe's video is refused just after the focus has come back, so a player tries again.
  const Millis patience = player.stage().clock().now() + 3s;
  const auto wentOn = [&] { return player.root().visit() != visit; };
  player.waitUntil("an answer",
                   [&] { return wentOn() || player.stage().clock().now() > patience; });
  if (!wentOn()) player.tap(button);
  player.waitUntil("the next screen", wentOn);
}

}  // namespace

ScreenPlayers shellPlayers() {
  return {
      {"startpage", [](Player& player) { goOnBy(player, "playbut"); }},
      {"menupage",
       [](Player& player) {
         goOnBy(player, recipeTable().at(player.options().recipe - 1).route.icon);
       }},
      {"menupage1", [](Player& player) { goOnBy(player, "nextBtnMc"); }},
  };
}

}  // namespace tovila
