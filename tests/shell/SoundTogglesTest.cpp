/*
 * Presses the sound buttons and moves the pointer over buttons in the real game, then compares the
 * recorded audio and the button frames with what should follow. The music switch has to remember
 * more than on and off: switched on again, it must find the track that suits the current page.
 */
#include "shell/ShellRun.h"

namespace tovila {
namespace {

TEST(SoundToggles, MusicComesBackWithTheTrackOfTheScreen) {
  // With adverts the breaks wait. The two without a track leave the music off.
  constexpr std::pair<const char*, const char*> kTracks[] = {
      {"menupage", "bg1"},   {"page22", "bg2"},  {"dummyPage", "bg1"}, {"dummyPage1", "bg2"},
      {"dummyPage9", "bg2"}, {"dummyPage6", ""}, {"dummyPage7", ""}};
  for (const auto& [label, track] : kTracks) {
    // A new run for each page keeps the switch and track of one case out of the next.
    ShellRun run("on");
    run.toTitle();
    run.touch("snd1_mc");
    EXPECT_EQ(run.outside().audio.music(), nullptr);

    run.root().gotoAndStop(label);
    // The overlay of a waiting break is hidden by hand so that it does not get in the way of the
    // button.
    if (Node* overlay = run.shown("loadingAd")) overlay->visible = false;
    run.touch("snd1_mc");
    const Sound* music = run.outside().audio.music();
    EXPECT_EQ(music ? music->name : "", track) << label;
    // On a page without a track the button stays on frame 2 even after this second press.
    EXPECT_EQ(run.root().view().clip("snd_mc").currentFrame(), music ? 1 : 2) << label;
  }
}

TEST(SoundToggles, BothStayOffThroughTheNextVisitToTheTitle) {
  ShellRun run;
  run.toMenu();
  run.touch("snd1_mc");
  run.touch("snd1_mc1");
  const auto started = run.outside().audio.started.size();
  run.root().gotoAndStop("startpage");
  run.toMenu();
  EXPECT_EQ(run.outside().audio.started.size(), started);
  EXPECT_EQ(run.root().view().clip("snd_mc1").currentFrame(), 2);
}

TEST(HoverGrowth, AButtonGrowsUnderThePointerAndReturnsToItsExactSize) {
  ShellRun run;
  run.toMenu();
  for (const auto& [name, grown] :
       {std::pair{"snd_mc", 1.06}, {"snd_mc1", 1.03}, {"iconMc3", 1.03}}) {
    const Node& button = run.waitFor(name);
    run.jumpTo(button.position());
    run.wait(50ms);
    EXPECT_DOUBLE_EQ(button.scaleX, grown) << name;
    run.jumpTo({640, 20});
    run.wait(50ms);
    // The comparison is exact, unlike the one above, so a size worked out by dividing the growth
    // away again could fail on rounding.
    EXPECT_EQ(button.scaleX, 1) << name;
  }
}

}  // namespace
}  // namespace tovila
