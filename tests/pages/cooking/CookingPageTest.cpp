/*
 * Plays recipe 2's cooking screen through the shared fixture and checks the recorded steps, the
 * sounds, the hint arrow and the item on the pointer. Most tests first move on with cookUntil,
 * which stops once the named step is the last one recorded, so each later line depends on the step
 * chosen there. The two plain suites at the end use no fixture: they read the recipe table and
 * give each recipe they try a Player of its own.
 */
#include "CookingRun.h"
#include "playthrough/screens/CookingSigns.h"

namespace tovila::cooking {
namespace {

using testing::Contains;
using testing::IsEmpty;

class CookingPageTest : public CookingRun {
 protected:
  CookingPageTest() : CookingRun(2) {}

  GameRoot& root = player.root();
};

TEST_F(CookingPageTest, AFlawlessPlayRunsEveryStepOnceAndReplayStartsAfresh) {
  EXPECT_EQ(player.shown("nextBtn02"), nullptr);
  EXPECT_FALSE(player.spotOn(*player.shown("replay1")));
  cookToTheEnd();

  EXPECT_EQ(steps, tableOrder());
  EXPECT_THAT(sounds, Contains("bubble").Times(11));
  EXPECT_THAT(sounds, Contains("spray1").Times(4));
  EXPECT_THAT(audio.loops(), IsEmpty());

  player.tap("replay1");
  player.waitFor("hitMc1");
  EXPECT_EQ(player.shown("nextBtn02"), nullptr);
  // The step record is not cleared by a replay, so a second funB6 is what shows that the chain
  // began again.
  EXPECT_THAT(steps, Contains("funB6").Times(2));
}

TEST_F(CookingPageTest, APressOnTheArrowTakesWhatItPointsAt) {
  const auto pressArrowAt = [&](const char* zone) {
    player.waitFor(zone);
    // The zone only says when to press. The press itself lands 90 above the arrow's tip, and must
    // still take the item below it.
    player.jumpTo(hintArrowOn(player.screen())->tip - Point{0, 90});
    player.press();
    return root.dragMc.frame();
  };
  EXPECT_EQ(pressArrowAt("hitMc1"), 2) << "over a whole prop";
  cookUntil("funB7");
  cook.act();
  EXPECT_EQ(pressArrowAt("hitMc5"), 4) << "over a part of one";
}

TEST_F(CookingPageTest, TheMenuButtonCanBeReachedWithAToolOnThePointer) {
  cookUntil("funB7");
  // With an empty hand the tap below would prove nothing.
  ASSERT_FALSE(root.dragMc.idle());
  player.tap("menuBut2");
  EXPECT_EQ(root.currentLabel(), "menupage");
  EXPECT_TRUE(root.dragMc.idle());
  EXPECT_NE(player.stage().pointer().cursor(), Cursor::Hidden);
}

// Until the next hint shows, the picture of the pour lingers and the tin stays away; then the
// picture gives way and the tin comes back, so that there is one cue and one tin.
TEST_F(CookingPageTest, APouredContainerComesBackWhenItsPictureGivesWayToTheNextHint) {
  cookUntil("funB67");
  while (!player.shown("hitMc37")) cook.act();
  cook.act();
  const auto bowl = [&] { return dynamic_cast<Clip&>(*player.shown("itemMz18")).lingering(); };
  const auto tin = [&] {
    const Node* shown = player.shown("itemMz22");
    // A tin that is not shown at all counts as fully transparent.
    return shown ? shown->alpha : 0;
  };
  bool lingered = false;
  for (; !player.shown("hitMc39"); player.wait(10ms)) {
    lingered |= bowl();
    ASSERT_EQ(tin(), 0);
  }
  EXPECT_TRUE(lingered);
  EXPECT_FALSE(bowl());
  player.wait(300ms);
  EXPECT_EQ(tin(), 1);
}

TEST_F(CookingPageTest, LeavingInMidWhiskEndsTheLoopAndTheChainEvenForTheNextVisit) {
  cookUntil("funB57");
  cook.act();
  // Without this wait the loops could be empty because the mixer had not yet started, and the
  // check after the tap would pass for nothing.
  player.waitUntil("the mixer", [&] { return !audio.loops().empty(); });
  player.tap("menuBut2");
  EXPECT_THAT(audio.loops(), IsEmpty());

  // Once more, this time with the intro's timer pending.
  root.gotoAndStop("page1");
  player.wait(500ms);
  root.gotoAndStop("menupage");
  const auto before = static_cast<long>(steps.size());
  root.gotoAndStop("page1");
  player.wait(1000ms);
  // The slice begins two steps before the count: funB57 and the funRR1 of the visit just left,
  // then funRR1 and funB1 of the new one. A timer that outlived the first visit would add a step
  // here.
  EXPECT_THAT(std::vector(steps.begin() + before - 2, steps.end()),
              testing::ElementsAre("funB57", "funRR1", "funRR1", "funB1"));
}

// The tables of the trifle and the ice-cream cake name a zone by the hint frame before it.
TEST(CookingHints, EachFrameOfTheHintClipHoldsTheZoneOfTheFrameBefore) {
  for (const auto& [number, zone] : {std::pair{5, "hitZx"}, {6, "hitWx"}}) {
    const RecipeRow& row = recipeTable().at(number - 1);
    SCOPED_TRACE(row.route.cooking);
    Player player;
    player.root().gotoAndStop(row.route.cooking);
    Clip& hints = player.screen().clip(row.pages->cooking.parts.hints);
    // Frame 1 has no frame before it, so the check starts at frame 2, which must hold zone 1, such
    // as hitZx1.
    for (int frame = 2; frame <= hints.totalFrames(); ++frame) {
      hints.gotoAndStop(frame);
      EXPECT_TRUE(hints.findDeep(zone + std::to_string(frame - 1))) << "frame " << frame;
    }
  }
}

TEST(CookingGestures, AHastyFingerCompletesEveryStrokeAndTraceAtTheFirstTry) {
  for (const RecipeRow& row : recipeTable()) {
    if (!row.pages) continue;
    Player player;
    player.root().gotoAndStop(row.route.cooking);
    EXPECT_NO_THROW(Cook(player, row.pages->cooking, Cook::Finger::Hasty).play())
        << row.route.cooking;
  }
}

}  // namespace
}  // namespace tovila::cooking
