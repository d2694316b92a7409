/*
 * Jumps to the pages that only lead on to another one and checks where each ends up. Without
 * adverts the next page is reached within the jump itself, so no time has to pass before the label
 * is read. With adverts a break stays until its advert is closed.
 */
#include "shell/ShellRun.h"

namespace tovila {
namespace {

TEST(PassingPages, WithoutAdvertsEachLeadsStraightOn) {
  constexpr std::pair<const char*, const char*> kWays[] = {
      {"dummyPage", "page4"},   {"dummyPage1", "page2"},   {"dummyPage2", "page7"},
      {"dummyPage3", "page8"},  {"dummyPage6", "page15"},  {"dummyPage7", "page13"},
      {"dummyPage8", "page21"}, {"dummyPage9", "page22"},  {"replaypage1", "page1"},
      {"replaypage2", "page3"}, {"replaypage3", "page11"}, {"replaypage4", "page12"},
  };
  ShellRun run;
  for (const auto& [page, next] : kWays) {
    run.root().gotoAndStop(page);
    EXPECT_EQ(run.label(), next) << page;
  }
}

TEST(PassingPages, ABreakWaitsInSilenceForItsAdvert) {
  ShellRun run("on");
  run.toTitle();
  run.root().gotoAndStop("dummyPage");
  // However long it takes, no timer ends the break. Only closing the advert does.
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
  // In the background the break does not wait for an advert, but the sound stays off until the
  // resume panel is tapped.
  EXPECT_EQ(run.label(), "page4");
  EXPECT_FALSE(run.audible());
  run.stage().setActive(true);
  run.touch("resume_ui");
  EXPECT_TRUE(run.audible());
}

}  // namespace
}  // namespace tovila
