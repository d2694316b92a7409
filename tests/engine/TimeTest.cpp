/*
 * Drives timers, tweens and transitions on a stage whose clock moves only when a test advances it,
 * so each result belongs to an exact moment. Timers and tweens are started through a scope, which
 * can cancel them one by one or end them together when it closes. Transitions work on the same
 * node and have to give it back its place, also when one interrupts another.
 */
#include <gmock/gmock.h>

#include "support/Workshop.h"

namespace tovila {
namespace {

using testing::ElementsAre;

// Both references are set after the Workshop base has been built, so its stage is there for them.
// The stage's tree owns the box: once it is removed, `box` dangles.
struct TimeTest : testing::Test, Workshop {
  Node& box = show(R"(<clip id="main"><box name="box" w="100" h="100" x="600" y="300"/></clip>)")
                  .child("box");
  Transitions& transitions = stage->transitions();
};

// The two repeats fall at 40 and 80, and the nested timer at 45 + 5 = 50. These lie between the
// ticks, which come 30 to the second, so a timer is not rounded to a tick. The timer at 500 is
// lost because its scope closes at 100.
TEST_F(TimeTest, TimersRunInOrderAtTheirOwnMomentsAndEndWithTheirScope) {
  std::vector<long> moments;
  const auto note = [&] { moments.push_back(stage->clock().now().count()); };
  Scope visit(*stage);
  visit.after(500ms, note);
  scope.every(40ms, note, 2);
  scope.cancel(scope.after(10ms, note));
  scope.after(45ms, [&] { scope.after(5ms, note); });
  scope.after(100ms, [&] { visit.close(); });
  stage->advance(1s);
  EXPECT_THAT(moments, ElementsAre(40, 50, 80));
  EXPECT_EQ(stage->ticks(), 30);
}

// The second tween takes over y alone: x still ends on exactly 0.1, and the first tween still
// reports that it is done. The killed one changes no alpha and reports nothing, which leaves the
// count at 1.
TEST_F(TimeTest, ATweenWaitsEndsExactlyAndYieldsToALaterOne) {
  int done = 0;
  scope.tween(box, {.x = 0.1, .y = 0, .duration = 1s, .delay = 300ms, .done = [&] { ++done; }});
  stage->advance(290ms);
  EXPECT_EQ(box.x, 600);
  stage->advance(310ms);
  scope.tween(box, {.y = 77, .duration = 100ms});
  scope.kill(scope.tween(box, {.alpha = 0, .duration = 100ms, .done = [&] { ++done; }}));
  stage->advance(1s);
  EXPECT_EQ(box.position(), (Point{0.1, 77}));
  EXPECT_EQ(box.alpha, 1);
  EXPECT_EQ(done, 1);
}

// An out ends with the node hidden but back at its place and full size, so a later in finds the
// right place to end at.
TEST_F(TimeTest, AFlyStartsOffTheStageAndAnOutLeavesTheNodeHiddenInItsPlace) {
  const Rect placed = box.stageBounds();
  box.visible = false;
  transitions.flyIn(box, Compass::Right, 1s);
  EXPECT_TRUE(box.visible);
  EXPECT_GE(box.stageBounds().x, kStageWidth);
  stage->advance(1100ms);
  EXPECT_EQ(box.stageBounds(), placed);
  transitions.zoomOut(box, 500ms);
  stage->advance(600ms);
  EXPECT_FALSE(box.visible);
  EXPECT_EQ(box.stageBounds(), placed);
}

// The fly is cut off at 300ms. If it lived on, its end would hide the box within the last two
// seconds. The final bounds start at 550, 250 because the box is centred on its position of 600,
// 300.
TEST_F(TimeTest, AnInCancelsAnOutAndAZoomRunsBesideAPhoto) {
  transitions.flyOut(box, Compass::Top, 1s);
  stage->advance(300ms);
  transitions.zoomIn(box, 500ms);
  transitions.photoIn(box, 1200ms);
  stage->advance(100ms);
  EXPECT_LT(box.stageBounds().width, 90);
  EXPECT_GT(box.disguise.flash, 0.5);
  stage->advance(2s);
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(box.stageBounds(), (Rect{550, 250, 100, 100}));
}

// Neither the tween nor the fade may own the node, or the weak pointer would not expire. After the
// removal only `watched` may be used, and the tween's `done` must not run.
TEST_F(TimeTest, NothingKeepsOrTouchesADestroyedNode) {
  const std::weak_ptr<Node> watched = box.weak_from_this();
  scope.tween(box, {.x = 0, .duration = 1s, .done = [] { FAIL(); }});
  transitions.fadeOut(box, 1s);
  stage->removeChildren();
  stage->advance(2s);
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace tovila
