/*
 * Follows the start of the game in virtual time, from the loading bar to the title, its buttons
 * and its advert. As no real time passes, a test can stop one millisecond before a step is due and
 * then let it happen.
 */
#include "engine/TextField.h"
#include "shell/ShellRun.h"

namespace tovila {
namespace {

TEST(Preloader, FillsInFourSecondsAndShowsTheTitleASecondLater) {
  ShellRun run;
  // The text drops the fraction and the bar keeps it: tick 1 of 120 is 0.8 percent and reads 0%,
  // tick 2 is 1.7 percent and reads 1%.
  for (const auto& [tick, text] : {std::pair{1U, "0%"}, {2U, "1%"}, {60U, "50%"}, {120U, "100%"}}) {
    while (run.stage().ticks() < tick) run.wait(run.stage().untilNextTick());
    EXPECT_EQ(run.screen().text("Loader_txt").value(), text);
    EXPECT_DOUBLE_EQ(run.screen().child("loadbar/bar").scaleX, tick / 120.0);
  }
  run.wait(999ms);
  EXPECT_EQ(run.label(), GameRoot::kPreloader);
  run.wait(1ms);
  EXPECT_EQ(run.label(), "startpage");
  EXPECT_TRUE(run.audible());
}

TEST(Preloader, HoldsTheTitleBackInTheBackgroundWithoutAResumePanel) {
  ShellRun run;
  run.stage().setActive(false);
  // This is far more than loading takes, so only the background can be holding the title back.
  run.wait(20s);
  EXPECT_EQ(run.label(), GameRoot::kPreloader);
  run.stage().setActive(true);
  run.wait(1s);
  EXPECT_EQ(run.label(), "startpage");
  EXPECT_FALSE(run.shown("resume_ui"));
}

TEST(Title, ShowsItsButtonsInTurnAndDropsTheRestOfTheIntroWhenLeft) {
  ShellRun run;
  run.root().gotoAndStop("startpage");
  // The play button is missing at 1599 ms and can be pressed at 1799 ms, when moregames has yet to
  // come.
  run.wait(1599ms);
  EXPECT_TRUE(run.shown("titleMc"));
  EXPECT_FALSE(run.shown("playbut"));
  run.wait(200ms);
  EXPECT_FALSE(run.shown("moregames"));
  run.touch("playbut");
  EXPECT_EQ(run.label(), "menupage");
  // This gives the rest of the intro time to sound if leaving had not dropped it. The count must
  // stay at 1.
  run.wait(1s);
  EXPECT_EQ(run.outside().audio.timesStarted("dreeupsud1"), 1);
}

TEST(Title, IsSilentAndShowsNoResumePanelUntilItsAdvertIsClosed) {
  ShellRun run("on");
  run.tap("playbut");
  EXPECT_FALSE(run.audible());
  run.wait(4s);
  // The advert is still open, so this trip must raise no resume panel. The same trip from the menu
  // does.
  run.visitBackground();
  EXPECT_FALSE(run.root().leaveui.resumeOn());
  EXPECT_EQ(run.label(), "startpage");

  run.touch("interstitial/close");
  EXPECT_EQ(run.label(), "menupage");
  EXPECT_TRUE(run.audible());
  run.visitBackground();
  EXPECT_TRUE(run.root().leaveui.resumeOn());
}

// Unlike the title's other buttons, it neither grows nor sounds under the pointer.
TEST(Title, OpensThePrivacyPolicyOnlyWhenPressed) {
  ShellRun run;
  run.toTitle();
  const Node& button = *run.shown("privacy_378");
  const double size = button.scaleX;
  // Sounds from the intro are forgotten here, so that only what the pointer causes is counted.
  run.outside().audio.started.clear();
  run.jumpTo(*run.spotOn(button));
  run.wait(50ms);
  EXPECT_EQ(button.scaleX, size);
  EXPECT_EQ(run.stage().pointer().cursor(), Cursor::Arrow);
  EXPECT_EQ(run.outside().audio.timesStarted("btn"), 0);
  run.touch("privacy_378");
  EXPECT_TRUE(run.shown("privacyPolicy"));
}

}  // namespace
}  // namespace tovila
