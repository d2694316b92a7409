#include <gmock/gmock.h>

#include "pages/cooking/recipes/Recipes.h"
#include "playthrough/screens/Cooking.h"

namespace tovila::cooking {
namespace {

using testing::ElementsAre;

TEST(DoughnutsTest, EveryStepRunsOnceWithItsPraiseAndTheKneadingIsHeard) {
  Player player;
  auto& audio = player.outside().audio;
  std::vector<std::string> praised;
  audio.onPlay = [&](const Sound& sound) {
    if (sound.name == "bubble") praised.push_back(player.recorder().lastStep());
  };
  player.root().gotoAndStop("page3");
  Cook cook{player, ringDoughnuts()};

  // The mixer starts on the very frame that the trace jumps to, where a park could silence it.
  while (player.recorder().lastStep() != "funH64") ASSERT_TRUE(cook.act());
  EXPECT_THAT(audio.loops(), ElementsAre("mixer"));
  while (cook.act()) {
  }

  std::vector<std::string> table;
  for (const Step& step : ringDoughnuts().steps) table.push_back(step.name);
  EXPECT_EQ(player.recorder().all("step"), table);
  EXPECT_THAT(praised, ElementsAre("funH13", "funH22", "funH31", "funH37", "funB129", "funH511",
                                   "funH63", "funH76", "funH81", "funH99", "funH111", "funH121"));
  EXPECT_THAT(audio.loops(), testing::IsEmpty());
}

}  // namespace
}  // namespace tovila::cooking
