#include "CookingRun.h"

namespace tovila::cooking {
namespace {

using testing::ElementsAre;

class BrownieTest : public CookingRun {
 protected:
  BrownieTest() : CookingRun(4) {}

  // There are two eggs, and each mixer is switched on and off.
  Names playingOrder() const {
    Names names = tableOrder();
    for (const char* twice : {"funFF10", "funFF18", "funFF39"})
      names.emplace(std::ranges::find(names, twice), twice);
    return names;
  }
};

TEST_F(BrownieTest, TheStepsRunInOrderAndOnlyTheMixersWaitToBeSwitchedOff) {
  EXPECT_THAT(stepsBegunOverALoop(), ElementsAre("funFF18", "funFF39"));
  EXPECT_EQ(steps, playingOrder());
  EXPECT_THAT(praised, ElementsAre("funFF9", "funFF14", "funFF20", "funFF24", "funFF29", "funFF38",
                                   "funFF44"));
}

// The platter goes back to its stop frame, which must not call the step a second time.
TEST_F(BrownieTest, WhatIsTakenOutOfAPropGoesBackInOnAMiss) {
  struct Case {
    const char *step, *source;
    int frame;
  };
  for (const Case& test : {Case{"funFF10", "item4", 1}, Case{"funFF28", "ovenMc", 8},
                           Case{"funFF45", "plate2", 28}, Case{"funFF455", "plate4", 1}}) {
    cookUntil(test.step);
    miss();
    player.wait(1s);
    EXPECT_EQ(frameOf(test.source), test.frame) << test.step;
  }
  cookToTheEnd();
  EXPECT_EQ(steps, playingOrder());
}

}  // namespace
}  // namespace tovila::cooking
