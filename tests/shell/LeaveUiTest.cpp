/*
 * Drives the leave panel, the resume panel and trips to a store page, all from the menu, where the
 * fixture puts every test. By then bg1 has started once, so the counts of its starts below include
 * that one.
 */
#include "shell/ShellRun.h"

namespace tovila {
namespace {

class LeaveUiTest : public testing::Test {
 protected:
  LeaveUiTest() { run.toMenu(); }

  ShellRun run;
  Dispatcher& client = run.root().quinDello.DISPACHER();
};

TEST_F(LeaveUiTest, NoReturnsToTheGameAsItWasAndYesExits) {
  EXPECT_TRUE(run.stage().pressKey(Key::Back));
  // The open panel has to swallow this tap. If it reached the recipe underneath, the label would
  // no longer be menupage.
  run.tapAt({80, 250});  // beside the panel, on a recipe
  run.touch("leaveui_no");
  EXPECT_FALSE(run.shown("leave_ui"));
  EXPECT_EQ(run.label(), "menupage");
  EXPECT_EQ(run.outside().audio.timesStarted("bg1"), 1);
  EXPECT_FALSE(run.outside().exited);

  run.stage().pressKey(Key::Menu);
  run.touch("leave_ui/leaveui_yes");
  EXPECT_TRUE(run.outside().exited);
}

TEST_F(LeaveUiTest, TheGameIsSilentUntilTheResumePanelIsTapped) {
  run.visitBackground();
  EXPECT_FALSE(run.audible());
  run.touch("resume_ui");
  EXPECT_TRUE(run.audible());
  EXPECT_FALSE(run.shown("resume_ui"));
  EXPECT_EQ(run.label(), "menupage");
}

TEST_F(LeaveUiTest, BackOnTheResumePanelAndThenNoBringsTheSoundBack) {
  run.visitBackground();
  run.stage().pressKey(Key::Back);
  EXPECT_FALSE(run.shown("resume_ui"));
  EXPECT_FALSE(run.audible());
  run.touch("leaveui_no");
  EXPECT_TRUE(run.audible());
}

TEST_F(LeaveUiTest, AStorePageExcusesOneTripToTheBackground) {
  client.dispatch("moreAppsClicked");
  EXPECT_FALSE(run.audible());
  run.visitBackground();
  EXPECT_FALSE(run.shown("resume_ui"));
  EXPECT_TRUE(run.audible());
  // The sound came back with the return, so a late dismissal must not start the track again: one
  // start before the trip and one after it make 2.
  client.dispatch("moreAppsDismissed");
  EXPECT_EQ(run.outside().audio.timesStarted("bg1"), 2);

  run.visitBackground();
  EXPECT_TRUE(run.shown("resume_ui"));
}

TEST_F(LeaveUiTest, AStorePageOpenedFromTheResumePanelLeavesTheGameSilent) {
  run.visitBackground();
  client.dispatch("bannerClicked");
  // The excuse covers only a new panel. The one already up stays, and so does its silence.
  run.visitBackground();
  EXPECT_TRUE(run.shown("resume_ui"));
  EXPECT_FALSE(run.audible());
}

}  // namespace
}  // namespace tovila
