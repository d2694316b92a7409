/*
 * Brings in the board, the basket, the plate and the tool rack on timers, then has the player
 * move, slice and plate four strawberries, three steps to each. Every row names its successor, so
 * the order of play follows the names and a renamed step must be changed in both places. The last
 * row goes on to funXX19, which is not a row here, so this table has to be joined with one that
 * holds it.
 */
#include "pages/cooking/recipes/trifle/Trifle.h"

namespace tovila::cooking::strawberry_trifle {

// clang-format off
Steps strawberries() {
  // For strawberry n the whole fruit is carried as frame 489 + n and the slices as 494 + n, while
  // the basket, board, plate and stroke arrow go to frame n + 1. The third is carried as 492, then
  // as 497, and uses frame 4. The knife is 494 each time. Each onMiss undoes what its carry did,
  // so a missed third strawberry puts the basket back from frame 4 to 3. Strokes have no onMiss:
  // the knife stays in hand until the cut is made.
  return {
      // The board, the basket and the plate.
      step("funXX2").arranges(scene(2), appear("thingsA1")).then(600ms, "funXX3"),
      step("funXX3").arranges(appear("thingsA2")).then(600ms, "funXX4"),
      step("funXX4").arranges(appear("thingsA3")).then(600ms, "funXX5"),
      step("funXX5").arranges(slide(kRack, 291)).then(500ms, "funXX6"),

      // The first strawberry goes onto the board, is sliced, and goes onto the plate.
      step("funXX6").prompt(2, "hitZx1").carry(490, setFrame("thingsA2", 2))
          .dropOn(3, "hitZx2", setFrame("thingsA1", 2))
          .onMiss(setFrame("thingsA2", 1)).then(500ms, "funXX7"),
      step("funXX7").prompt(5, "hitZx4").carry(494, rack(kKnifeOut))
          .stroke(2, sound(clicksound), setFrame("thingsA1/aa", 2), rack(kAllHanging))
          .then(400ms, "funXX8"),
      step("funXX8").prompt(3, "hitZx2").carry(495, hide("thingsA1/aa"))
          .dropOn(4, "hitZx3", setFrame("thingsA3", 2))
          .onMiss(show("thingsA1/aa")).then(500ms, "funXX9"),

      // The second.
      step("funXX9").prompt(6, "hitZx5").carry(491, setFrame("thingsA2", 3))
          .dropOn(3, "hitZx2", setFrame("thingsA1", 3))
          .onMiss(setFrame("thingsA2", 2)).then(500ms, "funXX10"),
      step("funXX10").prompt(7, "hitZx6").carry(494, rack(kKnifeOut))
          .stroke(3, sound(clicksound), setFrame("thingsA1/aa1", 2), rack(kAllHanging))
          .then(400ms, "funXX11"),
      step("funXX11").prompt(8, "hitZx7").carry(496, hide("thingsA1/aa1"))
          .dropOn(4, "hitZx3", setFrame("thingsA3", 3))
          .onMiss(show("thingsA1/aa1")).then(500ms, "funXX12"),

      // The third.
      step("funXX12").prompt(9, "hitZx8").carry(492, setFrame("thingsA2", 4))
          .dropOn(3, "hitZx2", setFrame("thingsA1", 4))
          .onMiss(setFrame("thingsA2", 3)).then(500ms, "funXX13"),
      step("funXX13").prompt(10, "hitZx9").carry(494, rack(kKnifeOut))
          .stroke(4, sound(clicksound), setFrame("thingsA1/aa2", 2), rack(kAllHanging))
          .then(400ms, "funXX14"),
      step("funXX14").prompt(11, "hitZx10").carry(497, hide("thingsA1/aa2"))
          .dropOn(4, "hitZx3", setFrame("thingsA3", 4))
          .onMiss(show("thingsA1/aa2")).then(500ms, "funXX15"),

      // The fourth.
      step("funXX15").prompt(12, "hitZx11").carry(493, setFrame("thingsA2", 5))
          .dropOn(3, "hitZx2", setFrame("thingsA1", 5))
          .onMiss(setFrame("thingsA2", 4)).then(500ms, "funXX16"),
      step("funXX16").prompt(13, "hitZx12").carry(494, rack(kKnifeOut))
          .stroke(5, sound(clicksound), setFrame("thingsA1/aa3", 2), rack(kAllHanging))
          .then(400ms, "funXX17"),
      step("funXX17").prompt(14, "hitZx13").carry(498, hide("thingsA1/aa3"))
          .dropOn(4, "hitZx3", setFrame("thingsA3", 5))
          .onMiss(show("thingsA1/aa3")).then(500ms, "funXX18"),

      step("funXX18").arranges(slide("thingsA2", 1500), slide("thingsA3", -800),
                               zoomOut("thingsA1", 1000ms)).then(500ms, "funXX19"),
  };
}
// clang-format on

}  // namespace tovila::cooking::strawberry_trifle
