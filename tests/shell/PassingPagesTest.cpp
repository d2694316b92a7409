#include "shell/ShellRun.h"

namespace tovila {
namespace {

TEST(PassingPages, ABreakWaitsInSilenceForItsAdvert) {
  ShellRun run("on");
  run.toTitle();
  run.root().gotoAndStop("dummyPage");
  run.wait(20s);
  EXPECT_EQ(run.label(), "dummyPage");
  EXPECT_FALSE(run.audible());
  run.touch("interstitial/close");
  EXPECT_EQ(run.label(), "page4");
  EXPECT_TRUE(run.audible());
}

TEST(PassingPages, ABreakReachedInTheBackgroundGoesOnSilentlyBehindTheResumePanel) {
  ShellRun run("on");
  run.toTitle();
  run.stage().setActive(false);
  run.root().gotoAndStop("dummyPage");
  EXPECT_EQ(run.label(), "page4");
  EXPECT_FALSE(run.audible());
  run.stage().setActive(true);
  run.touch("resume_ui");
  EXPECT_TRUE(run.audible());
}

}  // namespace
}  // namespace tovila
