/*
 * Cooks the cheesecake from step to step and compares the steps, praises, sounds and prop frames
 * with what is expected. Most of the way is played by the shared cooking helper; the tests step in
 * where a prop is dropped or the filling is spread by hand.
 */
#include "CookingRun.h"

namespace tovila::cooking {
namespace {

using testing::ElementsAre;

class CheesecakeTest : public CookingRun {
 protected:
  CheesecakeTest() : CookingRun(3) {}
};

TEST_F(CheesecakeTest, EveryStepRunsOnceAndOnlyTheBlenderWaitsToBeSwitchedOff) {
  EXPECT_THAT(stepsBegunOverALoop(), ElementsAre("funBR31"));
  EXPECT_EQ(steps, tableOrder());
  // The praises are listed in the order of play, which is not that of the numbers: funBR76 comes
  // before funBR69.
  EXPECT_THAT(praised, ElementsAre("funBR8", "funBR15", "funBR32", "funBR41", "funBR45", "funBR50",
                                   "funBR58", "funBR76", "funBR69", "funBR79", "funBR83"));
}

// Putting the hand away silences the mixer's channel, so the mixer must start after that.
TEST_F(CheesecakeTest, TheMixerIsHeardAfterBothTraces) {
  for (const char* trace : {"funBR15", "funBR50"}) {
    cookUntil(trace);
    player.wait(200ms);
    EXPECT_THAT(audio.loops(), ElementsAre("mixer")) << trace;
  }
}

TEST_F(CheesecakeTest, TheFillingIsSpreadIn49MovesOverTheTin) {
  cookUntil("funBR69");
  player.glideTo({700, 100});
  player.release();
  EXPECT_EQ(player.root().dragMc.frame(), 368) << "the clean spatula cannot be put down";
  cook.act();
  player.waitUntil("the loaded spatula", [&] { return lastStep() == "funBR70"; });

  player.jumpTo({700, 100});
  const Point tin = player.shown("hitGc41")->stageBounds().centre();
  const auto rub = [&](int moves) {
    // Swings between the centre and 20 to its right, so that each jump really moves the pointer; a
    // jump to the same spot would be no move.
    for (int move = 0; move < moves; ++move) player.jumpTo(tin + Point{move % 2 * 20.0, 0});
  };
  sounds.clear();
  rub(48);
  // The frame is one ahead of the moves: 48 moves show frame 49, and the 49th shows 50 and ends
  // the step. The other two of the last three change nothing more.
  EXPECT_EQ(frameOf("creambr"), 49);
  EXPECT_EQ(lastStep(), "funBR70");
  rub(3);
  EXPECT_EQ(frameOf("creambr"), 50);
  EXPECT_EQ(lastStep(), "funBR71");
  EXPECT_THAT(sounds, ElementsAre("mix", "mix", "mix", "mix"));
}

TEST_F(CheesecakeTest, WhatIsTakenOutOfAPropGoesBackInOnAMiss) {
  struct Case {
    const char *step, *source;
    int frame;
    const char* outline;
  };
  // One run goes through all the cases, so they must stand in the order of play. A null outline
  // means that there is none to check.
  for (const Case& test :
       {Case{"funBR34", "itemMr9", 6, nullptr}, Case{"funBR46", "itemMr13", 3, "itemMr10"},
        Case{"funBR64", "itemMr16", 4, nullptr}, Case{"funBR83", "itemMr24", 6, "itemMr25"}}) {
    SCOPED_TRACE(test.step);
    cookUntil(test.step);
    miss();
    EXPECT_EQ(frameOf(test.source), test.frame);
    EXPECT_FALSE(test.outline && player.shown(test.outline));
  }
  cookToTheEnd();
  // A prop that is put back must not call its step again, or the list would hold a step twice.
  EXPECT_EQ(steps, tableOrder());
}

}  // namespace
}  // namespace tovila::cooking
