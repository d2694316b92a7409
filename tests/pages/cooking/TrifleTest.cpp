#include <gmock/gmock.h>

#include "pages/cooking/recipes/Recipes.h"
#include "playthrough/screens/Cooking.h"

namespace tovila::cooking {
namespace {

using testing::ElementsAre;

class TrifleTest : public testing::Test {
 protected:
  TrifleTest() { player.root().gotoAndStop("page17"); }

  void cookUntil(const std::string& step) {
    while (player.recorder().lastStep() != step) ASSERT_TRUE(cook.act());
  }
  int frameOf(const std::string& prop) {
    return dynamic_cast<Clip&>(*player.screen().findDeep(prop)).currentFrame();
  }

  Player player;
  Cook cook{player, trifle()};
};

TEST_F(TrifleTest, EveryStepRunsOnceWithItsPraiseAndNoLoopIsLeftRunning) {
  auto& audio = player.outside().audio;
  std::vector<std::string> praised;
  audio.onPlay = [&](const Sound& sound) {
    if (sound.name == "bubble") praised.push_back(player.recorder().lastStep());
  };
  while (cook.act()) {
  }

  std::vector<std::string> table;
  for (const Step& step : trifle().steps) table.push_back(step.name);
  EXPECT_EQ(player.recorder().all("step"), table);
  EXPECT_THAT(praised,
              ElementsAre("funSS13", "funXX6", "funXX10", "funXX14", "funXX22", "funXX26",
                          "funXX33", "funXX46", "funXX53", "funXX633", "funXX72", "funXX79"));
  EXPECT_THAT(audio.loops(), testing::IsEmpty());
}

// The rack is the target itself, and has no size until the tin is taken out.
TEST_F(TrifleTest, ASpongeThatMissesTheCoolingRackGoesBackIntoTheOven) {
  cookUntil("funXX52");
  ASSERT_EQ(player.root().dragMc.frame(), 511);
  player.glideTo({700, 200});
  player.release();
  EXPECT_EQ(frameOf("ovenX"), 9);
  EXPECT_EQ(frameOf("thingsA10"), 1);

  cookUntil("funXX53");
  EXPECT_EQ(frameOf("thingsA10"), 3);
}

}  // namespace
}  // namespace tovila::cooking
