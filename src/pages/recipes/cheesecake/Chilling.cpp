/*
 * Covers the bowl, cools it in the fridge, and then whips the cold mixture. Both stations work on
 * the same bowl, "itemMr10", whose labelled frames run from "a3" to "a7" across them, so the
 * second relies on the state in which the first leaves it.
 */
#include "pages/recipes/cheesecake/Cheesecake.h"

namespace tovila::cooking::blueberry_cheesecake {

// clang-format off
Steps chilling() {
  // The fridge's frames tell its state: 2 open and empty, 3 open with the bowl inside, 4 shut on
  // it. On the way out, lifting the bowl sets 2 and shows the outline at "a4"; a miss must undo
  // both, back to 3 with the outline hidden, while a drop sets 1 and "a5".
  return {
      // The bowl is covered and shut in the fridge.
      step("funBR38").arranges(scene(6), slideIn("itemMr12", -96)).then(700ms),
      step("funBR39").arranges(slideIn("itemMr13", 294)).then(700ms),
      step("funBR40").prompt(24, "hitGc23").carry(358, hide("itemMr12"))
          .dropOn(23, "hitGc22", setFrame("itemMr10", "a3"), sound(dressupsound), slide("itemMr13", 60))
          .onMiss(show("itemMr12")).then(500ms),
      step("funBR41").carry(361).stroke(8, sound(doorsound), setFrame("itemMr13", 2))
          .then(500ms),
      step("funBR42").prompt(25, "hitGc24").carry(359, hide("itemMr10"))
          .dropOn(26, "hitGc25", setFrame("itemMr13", 3))
          .onMiss(show("itemMr10")).then(500ms),
      step("funBR43").carry(361).stroke(9, sound(doorsound), setFrame("itemMr13", 4))
          .then(500ms),

      // When the timer has rung it comes out again, onto its own dotted outline.
      step("funBR44").prompt(27, "hitGc26").tap(play("timerR")),
      step("funBR45").prompt(28, "hitGc27").carry(361)
          .stroke(10, sound(doorsound), setFrame("itemMr13", 3)).then(500ms),
      step("funBR46").prompt(29, "hitGc28")
          .carry(360, setFrame("itemMr13", 2), show("itemMr10"), setFrame("itemMr10", "a4"))
          .dropOn(1, "itemMr10", setFrame("itemMr13", 1), setFrame("itemMr10", "a5"))
          .onMiss(setFrame("itemMr13", 3), hide("itemMr10")).then(500ms),
      step("funBR47").arranges(slide("itemMr13", 1300), slide("itemMr10", -218)).then(500ms, "funBR48"),
  };
}

Steps whipping() {
  // The rows stand in order of play, not of number: "funBR499" takes the lid off before "funBR49".
  // That step hides "itemMr14" when it is taken up, so "funBR51" puts it back before it slides
  // away with the bowl.
  return {
      // The lid comes off and the cold mixture is whipped.
      step("funBR48").arranges(scene(7), slideIn("itemMr14", 313)).then(700ms),
      step("funBR499").prompt(32, "hitGc31").tap(play("itemMr10/coverM")).then(700ms),
      step("funBR49").prompt(30, "hitGc29").carry(362, hide("itemMr14"))
          .dropOn(31, "hitGc30", setFrame("itemMr10", "a6"))
          .onMiss(show("itemMr14")).then(500ms),
      step("funBR50").carry(353).trace(3, play("itemMr10", "a7")),
      step("funBR51").does(putBack("itemMr14")).then(500ms),
      step("funBR52").arranges(slide("itemMr14", 1300), slide("itemMr10", -1000)).then(500ms, "funBR53"),
  };
}
// clang-format on

}  // namespace tovila::cooking::blueberry_cheesecake
