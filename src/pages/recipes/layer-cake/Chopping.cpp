#include "pages/recipes/Butter.h"
#include "pages/recipes/layer-cake/LayerCake.h"

namespace tovila::cooking::layer_cake {

// clang-format off
Steps strawberries() {
  return {
      step("funRR1").does(sound(iconsound), slide("Mod", 425)).then(600ms, "funB1"),

      // The board, the plate, the punnet and the knife.
      step("funB1").arranges(scene(2), appear("itemMz1")).then(700ms, "funB2"),
      step("funB2").arranges(slideIn("itemMz2", 453)).then(700ms, "funB3"),
      step("funB3").arranges(slideIn("itemMz3", -332)).then(700ms, "funB4"),
      step("funB4").arranges(slideIn("itemMz4", -332)).then(700ms, "funB5"),
      step("funB5").then(700ms, "funB6"),

      // The first strawberry goes onto the board, is sliced, and goes onto the plate.
      step("funB6").prompt(2, "hitMc1").carry(2, setFrame("itemMz3", 2))
          .dropOn(3, "hitMc2", setFrame("itemMz1", 2))
          .onMiss(setFrame("itemMz3", 1)).then(300ms, "funB7"),
      step("funB7").prompt(4, "hitMc3").carry(3, hide("itemMz4"))
          .stroke(2, sound(eatsound), setFrame("itemMz1", 3), show("itemMz4")),
      step("funB8").prompt(6, "hitMc5").carry(4, setFrame("itemMz1", 1))
          .dropOn(5, "hitMc4", setFrame("itemMz2", 2))
          .onMiss(setFrame("itemMz1", 4)).then(300ms, "funB9"),

      // The second.
      step("funB9").prompt(7, "hitMc6").carry(5, setFrame("itemMz3", 3))
          .dropOn(3, "hitMc2", setFrame("itemMz1", 2))
          .onMiss(setFrame("itemMz3", 2)).then(300ms, "funB10"),
      step("funB10").prompt(8, "hitMc7").carry(3, hide("itemMz4"))
          .stroke(3, sound(eatsound), setFrame("itemMz1", 5), show("itemMz4")),
      step("funB11").prompt(9, "hitMc8").carry(7, setFrame("itemMz1", 1))
          .dropOn(5, "hitMc4", setFrame("itemMz2", 3))
          .onMiss(setFrame("itemMz1", 4)).then(300ms, "funB12"),

      // The third.
      step("funB12").prompt(10, "hitMc9").carry(8, setFrame("itemMz3", 4))
          .dropOn(3, "hitMc2", setFrame("itemMz1", 2))
          .onMiss(setFrame("itemMz3", 3)).then(300ms, "funB13"),
      step("funB13").prompt(11, "hitMc10").carry(3, hide("itemMz4"))
          .stroke(4, sound(eatsound), setFrame("itemMz1", 6), show("itemMz4")),
      step("funB14").prompt(12, "hitMc11").carry(10, setFrame("itemMz1", 1))
          .dropOn(5, "hitMc4", setFrame("itemMz2", 4))
          .onMiss(setFrame("itemMz1", 4)).then(300ms, "funB15"),

      // The fourth.
      step("funB15").prompt(13, "hitMc12").carry(11, setFrame("itemMz3", 5))
          .dropOn(3, "hitMc2", setFrame("itemMz1", 2))
          .onMiss(setFrame("itemMz3", 4)).then(300ms, "funB16"),
      step("funB16").prompt(14, "hitMc13").carry(3, hide("itemMz4"))
          .stroke(5, sound(eatsound), setFrame("itemMz1", 7), show("itemMz4")),
      step("funB17").prompt(15, "hitMc14").carry(13, setFrame("itemMz1", 1))
          .dropOn(5, "hitMc4", setFrame("itemMz2", 5))
          .onMiss(setFrame("itemMz1", 4)).then(300ms, "funB18"),

      step("funB18").arranges(moveTo("itemMz2", 1800), moveTo("itemMz3", -900),
                              moveTo("itemMz4", -900)).then(700ms, "funB19"),
      step("funB19").arranges(zoomOut("itemMz1", 1000ms)).then(700ms, "funB114"),
  };
}

Steps butter() {
  return chain({
      {step("funB114").arranges(scene(19), appear("itemMz37")).then(700ms, "funB115")},
      cutButter({.steps = {"funB115", "funB116", "funB117", "funB118", "funB119", "funB120",
                           "funB121"},
                 .then = "funB122", .unwrapping = 500ms, .firstArrow = 16}),
      {step("funB122").does(show("itemMz35"), moveTo("itemMz37", 415), moveTo("itemMz36", -1200),
                            moveTo("itemMz35", 1700)).then(700ms, "funB20")},
  });
}
// clang-format on

}  // namespace tovila::cooking::layer_cake
