/*
 * Sets up one fixed scene, drives the stage's pointer over it by hand, and compares the events
 * heard with an expected list. The events rise from the node under the pointer to those that hold
 * it, so a listener on the stage or on a group hears what happens to its children. Later tests
 * take the scene apart or drop the focus in the middle of a press.
 */
#include <gmock/gmock.h>

#include "support/Workshop.h"

namespace tovila {
namespace {

using testing::ElementsAre;

struct PointerTest : testing::Test, Workshop {
  // Notes the node that the listener is on, not the one that was hit: a click on the button heard
  // on the stage reads "click stage".
  void note(Node& node, std::string_view type) {
    scope.listen(node, type, [this](Event& event) {
      heard.push_back(std::string(event.type) + ' ' + event.currentTarget->name);
    });
  }

  // Later children lie on top. The veil and the hidden zone cover everything else, so any hit on
  // what lies beneath shows that neither catches the pointer.
  Clip& scene = show(R"(<clip id="main">
      <zone name="floor" left="0" top="0" w="600" h="600"/>
      <picture name="ring" src="t/ring" x="100" y="100"/>
      <group name="button" x="300" y="100" rotation="90" scaleX="2" input="whole">
        <zone name="face" w="40" h="40"/>
      </group>
      <group name="tray" x="100" y="300">
        <box mask="true" w="100" h="100"/>
        <zone name="left" w="200" h="80" left="-200"/>
        <zone name="right" w="200" h="80" left="0"/>
      </group>
      <zone name="veil" left="0" top="0" w="600" h="600" input="none"/>
      <zone name="hidden" left="0" top="0" w="600" h="600" visible="false"/>
    </clip>)");
  Pointer& pointer = stage->pointer();
  std::vector<std::string> heard;
};

TEST_F(PointerTest, TheTargetIsTheTopmostDrawnShape) {
  // The ring is hollow, so its centre falls through to the floor. The button's 40 by 40 face,
  // doubled in length and turned by 90 degrees, covers 280 to 320 across and 60 to 140 down: 300,
  // 135 hits and 335, 100 misses. The tray's mask ends at x 150, which cuts off its right zone at
  // 160.
  const std::pair<Point, const char*> kCases[] = {
      {{137, 100}, "ring"},  {{100, 100}, "floor"}, {{55, 55}, "floor"},   {{300, 135}, "button"},
      {{335, 100}, "floor"}, {{140, 300}, "right"}, {{160, 300}, "floor"}, {{900, 100}, "stage"},
  };
  for (const auto& [point, name] : kCases)
    EXPECT_EQ(pointer.targetAt(point).name, name) << point.x << ',' << point.y;
}

TEST_F(PointerTest, RollingCountsChildrenAsPartOfTheirHolder) {
  for (const auto type : {event::kOver, event::kOut, event::kRollOver, event::kRollOut})
    note(scene.child("tray"), type);
  // The pointer goes from the left zone to the right one and then off the tray. Crossing between
  // the zones gives an out and an over, but the roll events come only on entering and leaving the
  // whole tray.
  for (const Point point : {Point{80, 300}, {120, 300}, {400, 400}}) pointer.move(point);
  EXPECT_THAT(heard, ElementsAre("rollOver tray", "over tray", "out tray", "over tray", "out tray",
                                 "rollOut tray"));
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnOneTarget) {
  note(*stage, event::kClick);
  pointer.move({137, 100});
  pointer.press();
  pointer.move({300, 100});
  pointer.release();
  EXPECT_TRUE(heard.empty());
  click({300, 100});
  EXPECT_THAT(heard, ElementsAre("click stage"));
}

TEST_F(PointerTest, ListenersRunByPriorityOnceEachUntilStopped) {
  Node& button = scene.child("button");
  note(*stage, event::kDown);
  // The second listener of the same name replaces the first, so "named" is heard once per press.
  for (int twice = 0; twice < 2; ++twice)
    scope.listen(button, event::kDown, "named", [this](Event&) { heard.emplace_back("named"); });
  scope.listen(
      button, event::kDown, "first", [this](Event&) { heard.emplace_back("first"); }, 10);
  click({300, 100});
  EXPECT_THAT(heard, ElementsAre("first", "named", "down stage"));

  heard.clear();
  scope.unlisten(button, event::kDown, "first");
  // stopPropagation keeps the event from the stage but lets the button's other listeners run, so
  // this press adds "named". With stopImmediatePropagation on the next press, the listeners of
  // lower priority are cut off too and nothing is added.
  scope.listen(
      button, event::kDown, [](Event& event) { event.stopPropagation(); }, 5);
  click({300, 100});
  scope.listen(
      button, event::kDown, [](Event& event) { event.stopImmediatePropagation(); }, 5);
  click({300, 100});
  EXPECT_THAT(heard, ElementsAre("named"));
}

TEST_F(PointerTest, AHandlerMayDestroyTheClipThatItRunsOn) {
  const std::weak_ptr<Node> watched = scene.weak_from_this();
  auto own = std::make_unique<Scope>(*stage);
  pointer.startDrag(scene.child("ring"));
  own->listen(scene.child("button"), event::kDown, [&](Event& event) {
    stage->removeChildren();
    // This ends the scope that owns the running handler. The next line still uses what the handler
    // captured and the event's target, so both have to last until the call returns. The stage's
    // listener from the same scope must not run any more.
    own.reset();
    heard.push_back(event.target->name);
  });
  own->listen(*stage, event::kDown, [&](Event&) { heard.emplace_back("too late"); });
  click({300, 100});
  EXPECT_TRUE(watched.expired());
  // The ring being dragged is gone by now, so a move must not reach for it.
  pointer.move({10, 10});
  EXPECT_THAT(heard, ElementsAre("button"));
}

TEST_F(PointerTest, DraggingCursorAndLossOfFocus) {
  Node& left = scene.child("tray/left");
  scene.child("button").buttonMode = true;
  pointer.move({300, 100});
  EXPECT_EQ(pointer.cursor(), Cursor::Hand);
  pointer.startDrag(left);
  pointer.press();
  pointer.move({500, 450});
  // The dragged node's origin goes to the pointer itself, in its parent's coordinates: 500 - 100
  // and 450 - 300. No distance from the start of the drag is kept.
  EXPECT_EQ(left.position(), (Point{400, 150}));
  EXPECT_EQ(pointer.cursor(), Cursor::Arrow);

  note(*stage, event::kUp);
  // The button is still held when the focus goes. Losing the focus and the release after it must
  // give one up between them, not two.
  stage->setActive(false);
  pointer.release();
  EXPECT_THAT(heard, ElementsAre("up stage"));
}

}  // namespace
}  // namespace tovila
