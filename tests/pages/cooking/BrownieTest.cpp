#include <cmath>

#include "CookingRun.h"
#include "pages/cooking/CarryWay.h"
#include "playthrough/screens/CookingSigns.h"
#include "support/WayHead.h"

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

// The mixer lies with its beaters towards the bowl: its way sets out from under the arrow on its
// handle, and not from the air over the beaters' ends.
TEST_F(BrownieTest, TheMixersWayStartsOnTheMixerUnderItsArrow) {
  cookUntil("funFF15");
  while (!player.root().dragMc.idle())
    ASSERT_TRUE(cook.act()) << "the last good goes into the bowl";
  const Node* way = nullptr;
  for (int waits = 0; !way && waits < 60; ++waits) {
    player.wait(100ms);
    if (lastStep() == "funFF17") way = player.shown(CarryWay::kName);
  }
  ASSERT_NE(way, nullptr);
  const std::vector<Point> beads = wayBeads(*way);
  ASSERT_FALSE(beads.empty());
  const Point tip = hintArrowOn(player.screen())->tip;
  const Point first = beads.front();
  EXPECT_LT(std::hypot(first.x - tip.x, first.y - tip.y), 80) << "beside the arrow, on the handle";
  EXPECT_GT(first.x, player.screen().findDeep("item7")->drawnBounds().x)
      << "not beyond the beaters";
}

}  // namespace
}  // namespace tovila::cooking
