// A player at one recipe's cooking screen, for the tests of its table and clips.
#pragma once

#include <gmock/gmock.h>

#include "app/RecipeTable.h"
#include "playthrough/screens/Cooking.h"

namespace tovila::cooking {

class CookingRun : public testing::Test {
 protected:
  using Names = std::vector<std::string>;

  // At the cooking screen of recipe `number`, counted as on the menu.
  explicit CookingRun(int number) : recipe(recipeTable().at(number - 1).pages->cooking) {
    audio.onPlay = [this](const Sound& sound) {
      sounds.emplace_back(sound.name);
      if (sound.name == "bubble") praised.push_back(lastStep());
    };
    player.root().gotoAndStop(recipeTable().at(number - 1).route.cooking);
  }

  const std::string& lastStep() { return player.recorder().lastStep(); }
  int frameOf(const std::string& path) {
    return dynamic_cast<Clip&>(*player.screen().findDeep(path)).currentFrame();
  }
  Names tableOrder() const {
    Names names;
    for (const CookingStep& step : recipe.steps) names.push_back(step.name);
    return names;
  }

  // Stops after the first action that follows the step: for a drag, with the item in hand.
  void cookUntil(const std::string& step) {
    while (lastStep() != step) ASSERT_TRUE(cook.act());
  }
  void cookToTheEnd() {
    while (cook.act()) {
    }
  }
  // Lets go of the item high up on the wall, where no target is.
  void miss() {
    player.glideTo({700, 40});
    player.release();
  }

  // Cooks to the end, and gives the steps that began while a sound was still looping.
  Names stepsBegunOverALoop() {
    Names noisy;
    auto& watcher = player.root().watcher;
    const auto record = watcher;
    watcher = [&](std::string_view kind, std::string_view value) {
      record(kind, value);
      if (kind == "step" && !audio.loops().empty()) noisy.emplace_back(value);
    };
    cookToTheEnd();
    watcher = record;
    return noisy;
  }

  const Recipe recipe;
  Names sounds;
  Names praised;  // the step of each praise
  Player player;
  MemoryAudio& audio = player.outside().audio;
  const Names& steps = player.recorder().all("step");
  Cook cook{player, recipe};
};

}  // namespace tovila::cooking
