#include "CookingRun.h"

namespace tovila::cooking {
namespace {

using testing::ElementsAre;

class DoughnutsTest : public CookingRun {
 protected:
  DoughnutsTest() : CookingRun(1) {}
};

TEST_F(DoughnutsTest, EveryStepRunsOnceWithItsPraiseAndTheKneadingIsHeard) {
  // The mixer starts on the very frame that the trace jumps to, where a park could silence it.
  cookUntil("funH64");
  EXPECT_THAT(audio.loops(), ElementsAre("mixer"));
  cookToTheEnd();

  EXPECT_EQ(steps, tableOrder());
  EXPECT_THAT(praised, ElementsAre("funH13", "funH22", "funH31", "funH37", "funB129", "funH511",
                                   "funH63", "funH76", "funH81", "funH99", "funH111", "funH121"));
  EXPECT_THAT(audio.loops(), testing::IsEmpty());
}

}  // namespace
}  // namespace tovila::cooking
