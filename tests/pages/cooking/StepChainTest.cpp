// Small tables of their own, played on the layer cake's first scene.
#include <gmock/gmock.h>

#include "app/RecipeTable.h"
#include "engine/Shapes.h"
#include "pages/cooking/CookingPage.h"
#include "playthrough/Player.h"
#include "shell/TapCue.h"
#include "support/WayHead.h"

namespace tovila::cooking {
namespace {

constexpr Point kWall{1100, 250};

class StepChainTest : public testing::Test {
 protected:
  // The row must be called "asks"; "after" is there to follow it.
  void start(CookingStep asks, bool traceForgetsPress = false) {
    const RecipeRow& layerCake = recipeTable().at(1);
    Recipe recipe = layerCake.pages->cooking;
    recipe.praiseEvery = 2;
    recipe.traceForgetsPress = traceForgetsPress;
    recipe.entry = {scene(2), show("itemMz1"), setX("itemMz2", 453), setX("itemMz3", -332)};
    recipe.intro = {10ms, "asks"};
    recipe.steps = {std::move(asks), step("after")};

    root.gotoAndStop("menupage");
    root.screen().leave();
    page = std::make_unique<CookingPage>(root, recipe, layerCake.route);
    root.view().child("screen").addChild(page->view().shared_from_this());
    page->enter();
    player.wait(20ms);
  }

  Clip& clip(std::string_view path) { return dynamic_cast<Clip&>(*page->view().findDeep(path)); }
  Point middleOf(std::string_view path) {
    return page->view().findDeep(path)->stageBounds().centre();
  }
  void sweep(std::initializer_list<std::string_view> zones) {
    std::vector<Point> way;
    for (const auto zone : zones) way.push_back(middleOf(zone));
    for (const Point point : way) player.jumpTo(point);
  }
  long timesGoneOn() {
    player.wait(600ms);
    return std::ranges::count(player.recorder().all("step"), "after");
  }
  bool praising() { return clip("drmMc2").currentFrame() == 2; }

  Player player;
  GameRoot& root = player.root();
  std::unique_ptr<CookingPage> page;
};

TEST_F(StepChainTest, AMissPutsTheItemBackAndTheStepWaitsAgain) {
  start(step("asks")
            .prompt(2, "hitMc1")
            .carry(2, setFrame("itemMz3", 2))
            .dropOn(3, "hitMc2")
            .onMiss(setFrame("itemMz3", 1))
            .then(10ms, "after"));
  for (int tries = 0; tries < 2; ++tries) {
    player.pressOn(*player.shown("hitMc1"));
    EXPECT_EQ(clip("itemMz3").currentFrame(), 2);
    EXPECT_EQ(player.stage().pointer().cursor(), Cursor::Hidden);
    player.jumpTo(kWall);
    player.release();
    EXPECT_TRUE(root.dragMc.idle());
    EXPECT_EQ(clip("itemMz3").currentFrame(), 1);
  }
  EXPECT_EQ(timesGoneOn(), 0);

  player.pressOn(*player.shown("hitMc1"));
  player.jumpTo(middleOf("itemMz1"));
  player.release();
  EXPECT_EQ(timesGoneOn(), 1);
  EXPECT_FALSE(praising()) << "misses do not count";
}

void collectRinged(const Node& node, std::vector<const Node*>& ringed) {
  if (node.filters && node.filters->glow) ringed.push_back(&node);
  for (const auto& child : node.children()) collectRinged(*child, ringed);
}

// The prop that the prompt's zone covers is ringed with light until it is picked up: "take this".
TEST_F(StepChainTest, WhatIsToBeTakenIsRingedUntilItIsInTheHand) {
  start(step("asks").prompt(2, "hitMc1").carry(2).dropOn(3, "hitMc2").onMiss().then(10ms, "after"));
  std::vector<const Node*> before;
  collectRinged(page->view(), before);
  const Point pressed = middleOf("hitMc1");
  player.pressOn(*player.shown("hitMc1"));
  std::vector<const Node*> after;
  collectRinged(page->view(), after);
  std::erase_if(before, [&](const Node* node) { return std::ranges::count(after, node) > 0; });
  ASSERT_EQ(before.size(), 1U);
  EXPECT_TRUE(before.front()->drawnBounds().contains(pressed));
}

// While nothing is in the hand, a dotted way leads from what the prompt presses towards where
// the drop's zone will be; it goes with the pick, and comes back with a miss.
TEST_F(StepChainTest, ACarryPromptShowsTheWayUntilTheItemIsInTheHand) {
  start(step("asks").prompt(2, "hitMc1").carry(2).dropOn(3, "hitMc2").onMiss().then(10ms, "after"));
  const Node* way = player.shown(CarryWay::kName);
  ASSERT_NE(way, nullptr);
  const Point start = way->toStage().apply(Point{});
  const Node* head = wayHead(*way);
  ASSERT_NE(head, nullptr) << "the way ends in its head";
  const Point tip = head->toStage().apply(Point{});
  const Point pressed = middleOf("hitMc1");

  player.pressOn(*player.shown("hitMc1"));
  EXPECT_EQ(player.shown(CarryWay::kName), nullptr) << "the drop's arrow alone shows the way on";
  const Point target = middleOf("hitMc2");
  const auto distance = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
  EXPECT_LT(distance(start, pressed), distance(start, target));
  EXPECT_LT(distance(tip, target), 80) << "the head stops just short of the target";
  EXPECT_GT(distance(tip, target), 20);

  player.jumpTo(kWall);
  player.release();
  EXPECT_NE(player.shown(CarryWay::kName), nullptr) << "a miss asks again";
}

TEST_F(StepChainTest, APromptedPropTakesOnePress) {
  start(step("asks").prompt(1, "itemMz3").tap().then(10ms, "after"));
  player.tapAt(middleOf("itemMz1"));
  EXPECT_EQ(timesGoneOn(), 0);
  player.tapAt(middleOf("itemMz3"));
  player.tapAt(middleOf("itemMz3"));
  EXPECT_EQ(timesGoneOn(), 1);
}

TEST_F(StepChainTest, AChainedDropKeepsItsItemAndCountsTwice) {
  start(step("asks").carry(2).dropOn(3, "hitMc2").carry(4).dropOn(5, "hitMc4").then(10ms, "after"));
  player.tapAt(middleOf("itemMz2"));
  EXPECT_EQ(root.dragMc.frame(), 2);
  player.tapAt(middleOf("itemMz1"));
  player.tapAt(kWall);
  EXPECT_EQ(root.dragMc.frame(), 4);
  player.tapAt(middleOf("itemMz2"));
  EXPECT_TRUE(root.dragMc.idle());
  EXPECT_EQ(timesGoneOn(), 1);

  EXPECT_TRUE(praising());
  player.wait(2200ms);
  EXPECT_FALSE(praising());
}

TEST_F(StepChainTest, OneReleaseOverBothTargetsCompletesAChainedDrop) {
  start(
      step("asks").carry(2).dropOn(3, "hitMc2").carry(4).dropOn(1, "itemMz1").then(10ms, "after"));
  player.tapAt(middleOf("itemMz1"));
  EXPECT_EQ(timesGoneOn(), 1);
}

TEST_F(StepChainTest, AStrokeNeedsAPressOfItsOwnAndCompletesOnce) {
  start(
      step("asks").prompt(2, "hitMc1").carry(3).stroke(2).keepToolAndArrow().then(500ms, "after"));
  player.pressOn(*player.shown("hitMc1"));
  sweep({"arrowhit1", "arrowhit4", "arrowhit4"});
  EXPECT_EQ(timesGoneOn(), 0);

  for (int strokes = 0; strokes < 2; ++strokes) {
    player.release();
    player.press();
    sweep({"arrowhit1", "arrowhit4", "arrowhit4"});
  }
  EXPECT_EQ(timesGoneOn(), 1);
  EXPECT_EQ(root.dragMc.frame(), 3);
}

class TraceTest : public StepChainTest, public testing::WithParamInterface<bool> {};

TEST_P(TraceTest, APressAwayFromTheLineHoldsUnlessTheRecipeForgetsIt) {
  const bool forgets = GetParam();
  start(step("asks").does(scene(3)).carry(27).trace(2).then(10ms, "after"), forgets);
  player.press();
  player.jumpTo({1250, 150});
  sweep({"hit1", "hit2", "hit3"});
  EXPECT_EQ(timesGoneOn(), forgets ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(StepChainTest, TraceTest, testing::Bool());

// A tool taken up for a stroke is carried to its work, as a thing is to where it is dropped: the
// way leads from it to the middle of the stroke, which shows once the tool is in the hand.
TEST_F(StepChainTest, ATakenUpToolShowsTheWayToItsStroke) {
  start(step("asks").prompt(2, "hitMc1").carry(3).stroke(2).then(10ms, "after"));
  const Node* way = player.shown(CarryWay::kName);
  ASSERT_NE(way, nullptr);
  const Node* head = wayHead(*way);
  ASSERT_NE(head, nullptr);
  const Point tip = head->toStage().apply(Point{});

  player.pressOn(*player.shown("hitMc1"));
  EXPECT_EQ(player.shown(CarryWay::kName), nullptr);
  const Point middle = page->view().findDeep("arrowhit1")->parent()->toStage().apply(Point{});
  EXPECT_LT(std::hypot(tip.x - middle.x, tip.y - middle.y), 80);
}

// Every other press that does not pick a thing up to carry it is a tap; the arrow shows it, on the
// thing pressed, until it is made.
enum class Press { Tap, ToolForAStroke, Pick };

class TapCueTest : public StepChainTest, public testing::WithParamInterface<Press> {};

TEST_P(TapCueTest, TheArrowShowsATapOnlyWhileATapIsAwaited) {
  Row asks = step("asks").prompt(2, "hitMc1");
  if (GetParam() == Press::Tap) asks.tap();
  if (GetParam() == Press::ToolForAStroke) asks.carry(3).stroke(2);
  if (GetParam() == Press::Pick) asks.carry(2).dropOn(3, "hitMc2");
  start(asks.then(10ms, "after"));

  const Node* cue = player.shown(tapCue::kName);
  ASSERT_EQ(cue != nullptr, GetParam() == Press::Tap);
  // The first zone of the pressed group covers the thing, and the arrow's tip touches its top.
  const Node& thing = *page->view().findDeep("hitMc1")->children().front();
  if (cue) {
    EXPECT_TRUE(thing.stageBounds().grown(8).contains(cue->toStage().apply(Point{})));
  }
  player.pressOn(*player.shown("hitMc1"));
  EXPECT_EQ(player.shown(tapCue::kName), nullptr);
}

std::string nameOf(const testing::TestParamInfo<Press>& press) {
  constexpr std::array kNames{"Tap", "ToolForAStroke", "Pick"};
  return kNames.at(static_cast<std::size_t>(press.param));
}

INSTANTIATE_TEST_SUITE_P(StepChainTest, TapCueTest,
                         testing::Values(Press::Tap, Press::ToolForAStroke, Press::Pick), nameOf);

}  // namespace
}  // namespace tovila::cooking
