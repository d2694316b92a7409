#include "app/Game.h"

#include "app/RecipeTable.h"
#include "shell/ShellScreens.h"

namespace tovila {

ScreenTable allScreens() {
  ScreenTable screens = shellScreens(recipeRoutes());
  for (const RecipeRow& row : recipeTable()) screens.merge(recipeScreens(row));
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
