#include "pages/recipes/cheesecake/Cheesecake.h"

namespace tovila::cooking::blueberry_cheesecake {

// clang-format off
Steps warming() {
  const Tool scissors{349, setFrame("itemMr5", 2), {setFrame("itemMr5", 1), putBack("itemMr5")},
                      clicksound};
  return chain({
      {step("funRRR1").does(sound(iconsound), slide("ModelE4", 445)).then(600ms),

       // The pan on its hob, the jelly powder, the cream cheese and the scissors.
       step("funBR1").arranges(scene(2), appear("itemMr1"), appear("itemMr2")).then(700ms),
       step("funBR2").arranges(slideIn("itemMr3", 523)).then(700ms),
       step("funBR3").arranges(slideIn("itemMr4", -244)).then(700ms),
       step("funBR4").arranges(slideIn("itemMr5", -440)).then(700ms),

       // The hob is lit and the cheese goes in; the packet is snipped open and shaken over it.
       step("funBR5").prompt(2, "hitGc1").tap(play("itemMr2/burner", "on"), show("flames"))
           .then(500ms),
       step("funBR6").prompt(3, "hitGc2").carry(348, setFrame("itemMr4", 3))
           .dropOn(4, "hitGc3", play("itemMr1", "a1")).onMiss(setFrame("itemMr4", 1))},
      snipAndPour(scissors, {"funBR7", "funBR8", {5, "hitGc4"}, 2, play("itemMr3/aa"),
                             {6, "hitGc5"}, "itemMr3", 350, {4, "hitGc3"}, play("itemMr1", "a2"),
                             {setFrame("itemMr4", 2), putBack("itemMr4")}}),
      {step("funBR9").does(putBack("itemMr3")).then(600ms),
       step("funBR10").arranges(slide("itemMr3", 1600), slide("itemMr4", -1000), slide("itemMr5", -1000))
           .then(600ms),

       // Cream is poured on, all is whisked smooth, and the hob is put out.
       step("funBR11").arranges(scene(3), slideIn("itemMr6", 515)).then(700ms),
       step("funBR12").arranges(slideIn("itemMr7", -321)).then(700ms),
       step("funBR13").prompt(7, "hitGc6").carry(351, setFrame("itemMr6", 3))
           .dropOn(4, "hitGc3", play("itemMr1", "a3")).onMiss(setFrame("itemMr6", 1)),
       step("funBR14").does(setFrame("itemMr6", 2), putBack("itemMr6"))
           .prompt(8, "hitGc7").carry(352, setFrame("itemMr7", 2))
           .dropOn(4, "hitGc3", setFrame("itemMr1", "a4"))
           .onMiss(setFrame("itemMr7", 1)).then(500ms),
       step("funBR15").carry(353).trace(2, play("itemMr1", "a5")),
       step("funBR16").does(setFrame("itemMr7", 1), putBack("itemMr7")).then(700ms),
       step("funBR17").arranges(slide("itemMr6", 1600), slide("itemMr7", -1000)).then(700ms),
       step("funBR18").prompt(9, "hitGc8").tap(play("itemMr2/burner", "off"), hide("flames"))
           .then(500ms),
       step("funBR19").arranges(slide("itemMr1", 155), slide("itemMr2", 300)).then(600ms, "funBR20")},
  });
}

Steps blending() {
  return {
      // The jug of blueberries is opened, filled from the pan and closed.
      step("funBR20").arranges(scene(4), slideIn("itemMr8", -244)).then(700ms),
      step("funBR21").prompt(10, "hitGc9").tap(play("itemMr8", "a1")),
      step("funBR22").prompt(11, "hitGc10").carry(354, hide("itemMr1"))
          .dropOn(12, "hitGc11", play("itemMr8", "a2")).onMiss(show("itemMr1")),
      step("funBR23").does(setFrame("itemMr1", 1), putBack("itemMr1"))
          .prompt(13, "hitGc12").tap(play("itemMr8", "a3")),
      step("funBR24").arranges(slide("itemMr1", 1600), slide("itemMr2", 1600)).then(600ms),
      step("funBR25").arranges(slide("itemMr8", -430)).then(600ms),

      // The blender, the glass bowl and the sieve.
      step("funBR26").arranges(scene(5), slideIn("itemMr9", 58)).then(700ms),
      step("funBR27").arranges(slideIn("itemMr10", 269)).then(700ms),
      step("funBR28").arranges(slideIn("itemMr11", 383)).then(700ms),

      // The jug goes on the blender, which is switched on and off.
      step("funBR29").prompt(14, "hitGc13").carry(355, hide("itemMr8"))
          .dropOn(15, "hitGc14", setFrame("itemMr9", 2))
          .onMiss(show("itemMr8")).then(500ms),
      step("funBR30").prompt(16, "hitGc15")
          .tap(sound(mixersound), setFrame("itemMr9", 3), play("berries")).then(2700ms),
      step("funBR31").prompt(17, "hitGc16").tap(silence(watersoundChannel), setFrame("itemMr9", 2))
          .then(500ms, "funBR32"),
  };
}

Steps straining() {
  return {
      // The sieve goes on the bowl, the jug is opened and poured through it, and it comes off.
      step("funBR32").prompt(18, "hitGc17").carry(356, hide("itemMr11"))
          .dropOn(19, "hitGc18", setFrame("itemMr10", 2))
          .onMiss(show("itemMr11")).then(500ms),
      step("funBR33").prompt(20, "hitGc19").tap(setFrame("itemMr9", 4)).then(600ms),
      step("funBR34").prompt(21, "hitGc20").carry(357, setFrame("itemMr9", 5))
          .dropOn(19, "hitGc18", setFrame("itemMr9", 1), play("itemMr10", "a1"))
          .onMiss(setFrame("itemMr9", 6)),
      step("funBR35").does(setFrame("itemMr9", 7))
          .prompt(22, "hitGc21").tap(setFrame("itemMr10", "a2"), putBack("itemMr11"))
          .then(500ms),
      step("funBR36").arranges(slide("itemMr9", -900), slide("itemMr11", 1600)).then(700ms),
      step("funBR37").arranges(glide("itemMr10", {.x = -425, .y = -80})).then(700ms, "funBR38"),
  };
}
// clang-format on

}  // namespace tovila::cooking::blueberry_cheesecake
