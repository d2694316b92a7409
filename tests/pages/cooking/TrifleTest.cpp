#include "CookingRun.h"

namespace tovila::cooking {
namespace {

using testing::ElementsAre;

class TrifleTest : public CookingRun {
 protected:
  TrifleTest() : CookingRun(5) {}
};

TEST_F(TrifleTest, TheStepsRunInOrderAndOnlyTheMixersWaitToBeSwitchedOff) {
  EXPECT_THAT(stepsBegunOverALoop(), ElementsAre("funSS19", "funXX38"));
  EXPECT_EQ(steps, tableOrder());
  EXPECT_THAT(praised,
              ElementsAre("funSS13", "funXX6", "funXX10", "funXX14", "funXX22", "funXX26",
                          "funXX33", "funXX46", "funXX53", "funXX633", "funXX72", "funXX79"));
  EXPECT_THAT(audio.loops(), testing::IsEmpty());
}

// The rack is the target itself, and has no size until the tin is taken out.
TEST_F(TrifleTest, ASpongeThatMissesTheCoolingRackGoesBackIntoTheOven) {
  cookUntil("funXX52");
  ASSERT_EQ(player.root().dragMc.frame(), 511);
  miss();
  EXPECT_EQ(frameOf("ovenX"), 9);
  EXPECT_EQ(frameOf("thingsA10"), 1);

  cookUntil("funXX53");
  EXPECT_EQ(frameOf("thingsA10"), 3);
}

}  // namespace
}  // namespace tovila::cooking
