/*
 * Builds the slicing station: the props come in, four strawberries go through the same routine,
 * and the stage clears for batter(). What the strawberries share, such as the knife, sits in one
 * station value, so the four calls hold just what differs.
 */
#include "pages/recipes/trifle/Trifle.h"

namespace tovila::cooking::strawberry_trifle {

// clang-format off
Steps strawberries() {
  const StrawberryStation station{"hitZx", "thingsA2", "thingsA3", {3, "hitZx2"}, {4, "hitZx3"},
                                  {494, rack(kKnifeOut), {rack(kAllHanging)}, clicksound},
                                  500ms, 400ms};
  // The fourth name in each call is the step to go on to, so it equals the first name of the next:
  // funXX9 ends strawberry 1 and opens strawberry 2, and funXX18 leads to the closing step. Frames
  // of thingsA1 run one ahead of the strawberry, 4 for the third, while from the second on the
  // child names run one behind, aa2 for the third.
  return chain({
      // The board, the basket and the plate.
      {step("funXX2").arranges(scene(2), appear("thingsA1")).then(600ms),
       step("funXX3").arranges(appear("thingsA2")).then(600ms),
       step("funXX4").arranges(appear("thingsA3")).then(600ms),
       step("funXX5").arranges(slide(kRack, 291)).then(500ms, "funXX6")},

      // One after another, the strawberries go onto the board, are sliced, and go onto the plate.
      sliceStrawberry(station, {1, {"funXX6", "funXX7", "funXX8", "funXX9"}, {1, 4, 2}, 490, 495,
                                setFrame("thingsA1", 2), setFrame("thingsA1/aa", 2),
                                hide("thingsA1/aa"), show("thingsA1/aa")}),
      sliceStrawberry(station, {2, {"funXX9", "funXX10", "funXX11", "funXX12"}, {5, 6, 7}, 491, 496,
                                setFrame("thingsA1", 3), setFrame("thingsA1/aa1", 2),
                                hide("thingsA1/aa1"), show("thingsA1/aa1")}),
      sliceStrawberry(station, {3, {"funXX12", "funXX13", "funXX14", "funXX15"}, {8, 9, 10}, 492, 497,
                                setFrame("thingsA1", 4), setFrame("thingsA1/aa2", 2),
                                hide("thingsA1/aa2"), show("thingsA1/aa2")}),
      sliceStrawberry(station, {4, {"funXX15", "funXX16", "funXX17", "funXX18"}, {11, 12, 13}, 493, 498,
                                setFrame("thingsA1", 5), setFrame("thingsA1/aa3", 2),
                                hide("thingsA1/aa3"), show("thingsA1/aa3")}),

      {step("funXX18").arranges(slide("thingsA2", 1500), slide("thingsA3", -800),
                                zoomOut("thingsA1", 1000ms)).then(500ms, "funXX19")},
  });
}
// clang-format on

}  // namespace tovila::cooking::strawberry_trifle
