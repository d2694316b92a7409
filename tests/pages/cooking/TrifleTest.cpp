#include "CookingRun.h"
#include "pages/cooking/CarryWay.h"
#include "support/WayHead.h"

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

// Side by side, the way hops over into the jug's top rather than onto its near wall.
TEST_F(TrifleTest, TheWayFromTheBowlEndsInTheTopOfTheJugBesideIt) {
  cookUntil("funSS23");
  const Node* way = nullptr;
  for (int waits = 0; !way && waits < 40; ++waits) {
    player.wait(100ms);
    way = player.shown(CarryWay::kName);
  }
  ASSERT_NE(way, nullptr);
  const Node* head = wayHead(*way);
  ASSERT_NE(head, nullptr);
  const Point tip = head->toStage().apply(Point{});
  const Point jug = player.screen().findDeep("thingsA23")->toStage().apply(Point{});
  EXPECT_NEAR(tip.x, jug.x, 60) << "over its opening";
  const Point ahead = head->toStage().apply(Point{1, 0}) - tip;
  EXPECT_GT(std::abs(ahead.y), std::abs(ahead.x)) << "it comes down into it, steeply";
}

// Over the scissors or the mixer, the knife's way would make them look like the tool to take.
TEST_F(TrifleTest, TheKnifesWayGoesRoundTheOtherToolsOnTheRack) {
  cookUntil("funXX6");
  ASSERT_TRUE(cook.act()) << "the strawberry is put on the board";
  const Node* way = nullptr;
  for (int waits = 0; !way && waits < 40; ++waits) {
    player.wait(100ms);
    if (lastStep() == "funXX7") way = player.shown(CarryWay::kName);
  }
  ASSERT_NE(way, nullptr);
  ASSERT_TRUE(player.root().dragMc.idle()) << "the knife is still on the rack";
  std::vector<Point> beads;
  collectBeads(*way, beads);
  ASSERT_FALSE(beads.empty());
  const auto& hooks = player.screen().findDeep("stickPanelM")->children();
  ASSERT_EQ(hooks.size(), 4U) << "the board and three hooks";
  for (const std::size_t other : {2U, 3U}) {
    const Rect tool = hooks[other]->drawnBounds();
    ASSERT_FALSE(tool.empty());
    for (const Point bead : beads) EXPECT_FALSE(tool.contains(bead)) << "hook " << other;
  }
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
