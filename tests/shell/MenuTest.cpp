/*
 * Walks through the menu as a player would: icons and their marks, the intro panel, recipes
 * unlocked by a video, music and the rating dialog. Most tests tap an icon and then read the label
 * of the page it led to. Those about locks also restart the run or fill the store by hand, since a
 * lock has to outlast the program.
 */
#include "shell/ShellRun.h"

namespace tovila {
namespace {

constexpr int kOpen = 1;
constexpr int kLocked = 2;
constexpr int kDone = 3;

TEST(Menu, ShowsDoneMarksUntilTheTitleAndLocksOverThem) {
  ShellRun run;
  run.toTitle();
  // Recipe 3 is open and recipe 7 still locked, so the same mark gives frame 3 on one icon and
  // frame 2 on the other.
  run.root().progress.selectNo = {{3, true}, {7, true}};
  run.toMenu();
  EXPECT_EQ(run.iconFrame(2), kOpen);
  EXPECT_EQ(run.iconFrame(3), kDone);
  EXPECT_EQ(run.iconFrame(7), kLocked);

  run.root().gotoAndStop("startpage");
  run.toMenu();
  EXPECT_EQ(run.iconFrame(3), kOpen);
}

TEST(Menu, TheIntroPanelLeadsToTheRecipeChosenLast) {
  ShellRun run;
  run.toMenu();
  // Recipe 1 is chosen first and recipe 2 after it, so the panel must lead to page5 and not to
  // page6, which belongs to recipe 1.
  for (const char* button : {"iconMc1", "menuBut6", "iconMc2", "nextBtnMc"}) run.tap(button);
  EXPECT_EQ(run.label(), "page5");

  run.root().gotoAndStop("menupage");
  for (const char* button : {"iconMc1", "nextBtnMc"}) run.tap(button);
  EXPECT_EQ(run.label(), "page6");

  run.root().gotoAndStop("menupage");
  for (const char* button : {"iconMc2", "nextBtnMc"}) run.tap(button);
  EXPECT_EQ(run.label(), "page5");
}

TEST(Menu, AQuickReturnToTheIntroPanelInheritsNoStepOfTheEarlierVisit) {
  ShellRun run;
  run.root().gotoAndStop("menupage1");
  run.wait(500ms);
  run.root().gotoAndStop("menupage");
  run.root().gotoAndStop("menupage1");
  // The button is due 900 ms into a visit. A step left over from the first visit, which began 500
  // ms earlier, would show it after only 400 ms of this one.
  run.wait(899ms);
  EXPECT_FALSE(run.shown("nextBtnMc"));
  run.wait(1ms);
  EXPECT_TRUE(run.shown("nextBtnMc"));
}

TEST(Menu, AVideoClosedEarlyUnlocksNothing) {
  ShellRun run("on");
  run.toMenu();
  run.tap("iconMc7");
  run.wait(2s);
  EXPECT_FALSE(run.audible());
  run.touch("rewardedVideo/close");
  EXPECT_EQ(run.label(), "menupage");
  EXPECT_TRUE(run.root().locks.locked(7));
  EXPECT_TRUE(run.audible());
}

TEST(Menu, AWatchedVideoUnlocksItsOwnRecipeForGoodAndNoOther) {
  ShellRun run("on");
  run.toMenu();
  run.tap("iconMc7");
  run.waitForNextScreen();
  EXPECT_EQ(run.label(), "page21");

  // Just after a trip to the background a video fails, while the last reward is still reported.
  run.root().gotoAndStop("menupage");
  run.visitBackground();
  // The reward still reported belongs to recipe 7. Taking it for this request would open recipe 8
  // without a video.
  run.tap("iconMc8");
  ASSERT_FALSE(run.shown("rewardedVideo"));
  ASSERT_TRUE(run.root().adMob.didReceiveReward());
  EXPECT_EQ(run.label(), "menupage");

  // A new start shows what was really stored: recipe 7 opens at once, while recipe 8 is locked as
  // before.
  run.restart();
  run.toMenu();
  EXPECT_EQ(run.iconFrame(8), kLocked);
  run.tap("iconMc7");
  EXPECT_EQ(run.label(), "page21");
}

TEST(Menu, AVideoAskedForInTheBackgroundFailsAndLeavesTheResumePanelToWork) {
  ShellRun run("on");
  run.toMenu();
  // A store page excuses this trip, so no resume panel stands over the icons.
  run.root().quinDello.DISPACHER().dispatch("moreAppsClicked");
  run.stage().setActive(false);
  run.tap("iconMc7");
  // The failed request must clear this flag by itself, as no video will be closed later to do it.
  EXPECT_FALSE(run.root().preloaderActive);
  run.stage().setActive(true);
  EXPECT_TRUE(run.audible());
  EXPECT_TRUE(run.root().locks.locked(7));

  run.visitBackground();
  EXPECT_TRUE(run.root().leaveui.resumeOn());
}

TEST(Menu, EachRestaurantStartsItsOwnMusic) {
  ShellRun run;
  run.toMenu();
  for (const auto& [recipe, track] : {std::pair{8, "bg2"}, {7, "bg1"}}) {
    // Both recipes are locked on a first run, so the lock is lifted before the icon is tapped.
    run.root().locks.unlock(recipe);
    run.root().gotoAndStop("menupage");
    run.tap("iconMc" + std::to_string(recipe));
    EXPECT_EQ(run.outside().audio.music()->name, track);
  }
}

TEST(Menu, AsksForARatingInThePlayersLanguageOnlyOnAVisitAfterTheOneThatCounted) {
  ShellRun run("on");
  run.restart();
  run.root().gotoAndStop("menupage");
  EXPECT_FALSE(run.shown("ratingDialog"));
  run.root().gotoAndStop("menupage1");
  TranslateClass& loc = run.root().LOC;
  // The language is picked between the two visits, so the dialog has to take its words when it
  // opens.
  loc.pick(*std::ranges::find(loc.languages(), "fr", &LocLanguage::iconLabel));
  run.root().gotoAndStop("menupage");
  ASSERT_TRUE(run.shown("ratingDialog"));
  EXPECT_EQ(run.shown("ratingDialog")->text("title").value(), "NOTE-NOUS");
}

TEST(RecipeLocks, NonsenseInTheStoreCountsAsAFirstRun) {
  Headless outside;
  Store& levels = outside.platform.stores.open("levels");
  // One value is a number out of range, the other is not a number at all. Both read as locked, and
  // the text is replaced in the store by 2.
  levels.set("modevar7loc", 99);
  levels.set("modevar8loc", "open");
  const RecipeLocks locks(outside.platform.stores);
  EXPECT_TRUE(locks.locked(7));
  EXPECT_TRUE(locks.locked(8));
  EXPECT_EQ(levels.number("modevar8loc"), 2);
}

}  // namespace
}  // namespace tovila
