/*
 * Runs a clip whose frames last three ticks each and checks the positions in between, the stop in
 * its script and the halt at its end.
 */
#include <gtest/gtest.h>

#include "engine/Clip.h"
#include "support/Workshop.h"

namespace tovila {
namespace {

TEST(SlowClip, GlidesBetweenItsFramesAndStopsExactlyOnOne) {
  Workshop workshop;
  Clip& clip = workshop.show(R"(
    <clip id="main" frames="5" slow="3">
      <script frame="3" do="stop"/>
      <box name="box" w="10" h="10" x="1:0 5:120" ease="linear"/>
    </clip>)");
  clip.play();
  // A frame step of 120 / 4 = 30 is split over three ticks, 10 each, and the reported frame is the
  // nearest one: x = 20 lies at 1.67 and reads as 2. The fifth tick would come to x = 50, nearest
  // to frame 3, whose script stops the clip, so the box lands on that frame's exact 60 and stays
  // there.
  for (const auto& [frame, x] : {std::pair(1, 10), {2, 20}, {2, 30}, {2, 40}, {3, 60}, {3, 60}}) {
    workshop.tick();
    EXPECT_EQ(clip.currentFrame(), frame);
    EXPECT_NEAR(clip.child("box").x, x, 1e-6);
  }

  clip.play();
  workshop.tick(20);
  EXPECT_EQ(clip.currentFrame(), 5);
  EXPECT_FALSE(clip.playing());
}

}  // namespace
}  // namespace tovila
