#include <gmock/gmock.h>

#include "pages/cooking/recipes/Recipes.h"
#include "playthrough/screens/Cooking.h"
#include "playthrough/screens/CookingSigns.h"

namespace tovila::cooking {
namespace {

using testing::IsEmpty;

class IceCreamCakeTest : public testing::Test {
 protected:
  IceCreamCakeTest() {
    player.root().gotoAndStop("page18");
    player.outside().audio.onPlay = [this](const Sound& sound) { sounds.emplace_back(sound.name); };
  }

  void cookUntil(const std::string& step) {
    while (player.recorder().lastStep() != step) ASSERT_TRUE(cook.act());
  }
  void awaitStep(const std::string& step) {
    player.waitUntil(step, [&] { return player.recorder().lastStep() == step; });
  }

  std::vector<std::string> sounds;
  Player player;
  const std::vector<std::string>& steps = player.recorder().all("step");
  Cook cook{player, iceCreamCake()};
};

TEST_F(IceCreamCakeTest, TheStirringIsHeardUntilTheSauceIsSmooth) {
  cookUntil("funQQ21");
  player.wait(3s);
  EXPECT_THAT(player.outside().audio.loops(), testing::SizeIs(1));
  awaitStep("funQQ22");
  EXPECT_THAT(player.outside().audio.loops(), IsEmpty());
}

TEST_F(IceCreamCakeTest, AHastySecondStrokeCutsOnlyOnceAndEveryStepStillRunsOnce) {
  cookUntil("funYY67");
  const std::vector<Point> line = dottedLineOn(player.screen());
  ASSERT_FALSE(line.empty());
  sounds.clear();
  for (int strokes = 0; strokes < 2; ++strokes) {
    player.release();
    player.jumpTo(line.front());
    player.press();
    for (const double sway : {0, 4, 8}) player.jumpTo(line.front() + Point{sway, 0});
    for (const double sway : {0, 4, 8}) player.jumpTo(line.back() + Point{sway, 0});
  }
  player.release();
  ASSERT_EQ(player.recorder().lastStep(), "funYY67");
  EXPECT_THAT(sounds, testing::SizeIs(1));

  while (cook.act()) {
  }
  std::vector<std::string> table;
  for (const Step& step : iceCreamCake().steps) table.push_back(step.name);
  EXPECT_EQ(steps, table);
}

}  // namespace
}  // namespace tovila::cooking
