#include "app/Game.h"

#include "app/RecipeTable.h"
#include "shell/ShellScreens.h"
#include "shell/TitleScreen.h"

namespace tovila {
namespace {

// How long the window may go on showing the last frame while the pictures of the next are made.
constexpr std::chrono::milliseconds kPatience{250};

}  // namespace

ScreenTable allScreens() {
  ScreenTable screens = shellScreens(recipeRoutes());
  for (const RecipeRow& row : recipeTable()) screens.merge(recipeScreens(row));
  return screens;
}

Game::Game(Platform& platform, const std::filesystem::path& dataFolder, const Bitmap& target)
    : library_(dataFolder),
      adverts_(*stage_, library_, platform),
      rater_(*stage_, library_, platform) {
  if (!target.empty()) {
    renderer_.setTarget(target);
    renderer_.setPatience(kPatience);
  }
  // The title is read while the game starts and its loading bar fills.
  library_.readAhead({TitleScreen::kClip});
  library_.onLoad = [this](const ClipDefinition& clip) { renderer_.prepare(clip); };
  root_ = std::make_unique<GameRoot>(platform, *stage_, library_, renderer_,
                                     AdvertProviders{adverts_, adNetwork_, rater_}, allScreens());
  scope_.listen(*stage_, event::kTick, [&platform](Event&) {
    platform.http.poll();
    platform.network.poll();
  });
}

}  // namespace tovila
