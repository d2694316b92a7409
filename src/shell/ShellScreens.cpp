/*
 * Builds the table from a label to its screen: four fixed rows, then for each recipe an advert
 * break and, if its route names one, a replay page.
 */
#include "shell/ShellScreens.h"

#include "shell/GameRoot.h"
#include "shell/IntroPanelScreen.h"
#include "shell/MenuScreen.h"
#include "shell/PassingPages.h"
#include "shell/PreloaderScreen.h"
#include "shell/TitleScreen.h"

namespace tovila {

ScreenTable shellScreens(const RecipeRoutes& recipes) {
  ScreenTable screens = {
      {GameRoot::kPreloader, screenOf<PreloaderScreen>()},
      {"startpage", screenOf<TitleScreen>()},
      {"menupage", screenOf<MenuScreen>(std::cref(recipes))},
      {"menupage1", screenOf<IntroPanelScreen>(std::cref(recipes))},
  };
  for (const RecipeRoute& recipe : recipes) {
    // A recipe with a restaurant returns there after the break; any other goes on to its
    // decoration.
    screens[recipe.advertBreak] = screenOf<AdvertBreakPage>(recipe.afterAdvert());
    if (!recipe.replay.empty()) screens[recipe.replay] = screenOf<ReplayPage>(recipe.cooking);
  }
  return screens;
}

}  // namespace tovila
