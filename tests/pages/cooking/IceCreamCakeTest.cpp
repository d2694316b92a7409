/*
 * Plays recipe 6's cooking screen and checks which steps earn praise, how long the stirring loops,
 * and that a repeated stroke does no harm.
 */
#include "CookingRun.h"
#include "playthrough/screens/CookingSigns.h"

namespace tovila::cooking {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class IceCreamCakeTest : public CookingRun {
 protected:
  IceCreamCakeTest() : CookingRun(6) {}
};

// Rubs and taps earn no praise.
TEST_F(IceCreamCakeTest, EveryThirdSuccessIsPraised) {
  cookToTheEnd();
  EXPECT_THAT(praised, ElementsAre("funQQ12", "funQQ20", "funYY6", "funYY20", "funYY27", "funYY50",
                                   "funYY63", "funYY68", "funYY74"));
}

TEST_F(IceCreamCakeTest, TheStirringIsHeardUntilTheSauceIsSmooth) {
  cookUntil("funQQ21");
  // The loop must still be there after three seconds, so a sound that merely started would not
  // pass.
  player.wait(3s);
  EXPECT_THAT(audio.loops(), testing::SizeIs(1));
  player.waitUntil("funQQ22", [&] { return lastStep() == "funQQ22"; });
  EXPECT_THAT(audio.loops(), IsEmpty());
}

TEST_F(IceCreamCakeTest, AHastySecondStrokeCutsOnlyOnceAndEveryStepStillRunsOnce) {
  cookUntil("funYY67");
  const std::vector<Point> line = dottedLineOn(player.screen());
  ASSERT_FALSE(line.empty());
  // From here on, the list holds just the sounds of the two strokes.
  sounds.clear();
  for (int strokes = 0; strokes < 2; ++strokes) {
    // Letting go first gives both strokes a press of their own. The sways of 0, 4 and 8 then make
    // three separate moves at each end of the line.
    player.release();
    player.jumpTo(line.front());
    player.press();
    for (const double sway : {0, 4, 8}) player.jumpTo(line.front() + Point{sway, 0});
    for (const double sway : {0, 4, 8}) player.jumpTo(line.back() + Point{sway, 0});
  }
  player.release();
  // The chain has not gone on yet, so the second stroke fell within the same step, and the single
  // sound means a single cut.
  ASSERT_EQ(lastStep(), "funYY67");
  EXPECT_THAT(sounds, testing::SizeIs(1));

  cookToTheEnd();
  EXPECT_EQ(steps, tableOrder());
}

}  // namespace
}  // namespace tovila::cooking
