#include "app/Game.h"

#include "pages/cooking/CookingPage.h"
#include "pages/decoration/DecorationScreens.h"
#include "pages/shopping/ShoppingScreens.h"
#include "restaurant/RestaurantScreens.h"
#include "shell/ShellScreens.h"

namespace tovila {

ScreenTable allScreens() {
  ScreenTable screens;
  screens.merge(shellScreens());
  screens.merge(shoppingScreens());
  screens.merge(decorationScreens());
  screens.merge(cookingScreens());
  screens.merge(restaurantScreens());
  return screens;
}

Game::Game(Platform& platform, const std::filesystem::path& dataFolder, const Bitmap& target)
    : library_(dataFolder),
      adverts_(*stage_, library_, platform),
      rater_(*stage_, library_, platform) {
  if (!target.empty()) renderer_.setTarget(target);
  library_.onLoad = [this](const ClipDefinition& clip) { renderer_.prepare(clip); };
  root_ = std::make_unique<GameRoot>(platform, *stage_, library_, renderer_,
                                     AdvertProviders{adverts_, adNetwork_, rater_}, allScreens());
  scope_.listen(*stage_, event::kTick, [&platform](Event&) {
    platform.http.poll();
    platform.network.poll();
  });
}

}  // namespace tovila
