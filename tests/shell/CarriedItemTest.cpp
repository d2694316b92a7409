#include <gmock/gmock.h>

#include "shell/ShellRun.h"

namespace tovila {
namespace {

constexpr int kKnife = 3;
constexpr int kTracingHand = 27;
constexpr Point kCounter{640, 560};
constexpr Point kMenuButton{1176, 48};

class CarriedItemTest : public testing::Test {
 protected:
  CarriedItemTest() { run.root().gotoAndStop("page1"); }

  // What shows at the pointer after a move.
  std::string seenAt(Point at) {
    run.jumpTo(at);
    run.wait(50ms);
    const bool arrow = run.stage().pointer().cursor() != Cursor::Hidden;
    return std::string(run.shown("dragMc") ? "item" : "") + (arrow ? "arrow" : "");
  }

  ShellRun run;
  CarriedItem& dragMc = run.root().dragMc;
};

TEST_F(CarriedItemTest, GivesWayToTheArrowOverTheCornerButtonsOfAKitchen) {
  dragMc.carry(kKnife);
  for (const Point button : {Point{48, 48}, Point{126, 48}, Point{976, 48}, kMenuButton}) {
    EXPECT_EQ(seenAt(kCounter), "item");
    EXPECT_EQ(seenAt(button), "arrow");
  }
  dragMc.carry(kTracingHand);
  EXPECT_EQ(seenAt(kCounter), "arrow");
}

TEST_F(CarriedItemTest, ShowsInTheNextShopAfterLeavingByTheMenuButtonWithSomethingInHand) {
  dragMc.carry(kKnife);
  ASSERT_EQ(seenAt(kMenuButton), "arrow");
  run.tapAt(kMenuButton);
  ASSERT_EQ(run.label(), "menupage");

  run.root().gotoAndStop("page5");
  dragMc.carry(152);
  EXPECT_EQ(seenAt(kCounter), "item");
  EXPECT_EQ(seenAt(kMenuButton), "item");
}

TEST_F(CarriedItemTest, IsHeldUpOverAShadowThatGoesWithItAndLeavesItsHitAreaAsItWas) {
  const Rect hit = dragMc.hitMc().localBounds();
  dragMc.carry(kKnife);
  for (const Point at : {kCounter, Point{300, 400}}) {
    ASSERT_EQ(seenAt(at), "item");
    const Node* shadow = run.shown("heldShadow");
    ASSERT_NE(shadow, nullptr);
    const Rect picture = dragMc.clip().drawnBounds();
    // A gap between the thing and its shadow shows it is up in the hand.
    EXPECT_GT(shadow->stageBounds().y, picture.y + picture.height + 20);
    EXPECT_NEAR(shadow->stageBounds().centre().x, picture.centre().x, picture.width / 2);
    // The picture shows larger than the thing's own bounds, which are still where it is pressed.
    EXPECT_GT(picture.width, dragMc.clip().stageBounds().width);
    // It casts its own outline just below it too, on whatever it is held over.
    const auto& filters = dragMc.clip().filters;
    ASSERT_TRUE(filters && filters->shadow);
    EXPECT_GT(filters->shadow->dy, 0);
  }
  EXPECT_EQ(dragMc.hitMc().localBounds(), hit);
  ASSERT_EQ(seenAt(kMenuButton), "arrow");
  EXPECT_EQ(run.shown("heldShadow"), nullptr);
  ASSERT_EQ(seenAt(kCounter), "item");
  dragMc.park();
  EXPECT_EQ(run.shown("heldShadow"), nullptr);
  EXPECT_EQ(dragMc.clip().filters, nullptr);
}

TEST_F(CarriedItemTest, OnlyAParkThatPutsSomethingAwayStopsTheMixer) {
  dragMc.carry(kKnife);
  for (const bool stops : {true, false}) {
    run.root().sounds.play(Effect::mixersound);
    dragMc.park();
    EXPECT_EQ(run.outside().audio.loops().empty(), stops);
  }
}

}  // namespace
}  // namespace tovila
