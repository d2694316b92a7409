#include "pages/recipes/cheesecake/Cheesecake.h"

namespace tovila::cooking::blueberry_cheesecake {

// clang-format off
Steps cutting() {
  const Act cut = all({sound(eatsound), stepFrame("itemMr16/cuts")});
  const Tool scissors{363, hide("itemMr15"), {show("itemMr15")}, clicksound};
  return chain({
      // The board, the scissors, the knife and the wrapped sponge.
      {step("funBR53").arranges(scene(8), appear("itemMr16")).then(500ms),
       step("funBR54").arranges(slideIn("itemMr15", -300), slideIn("itemMr18", -316))
           .then(700ms),
       step("funBR55").arranges(slideIn("itemMr17", 336)).then(700ms, "funBR56")},

      // The wrapper is snipped open and the sponge slides onto the board.
      snipAndPour(scissors, {"funBR56", "funBR57", {33, "hitGc32"}, 12, play("itemMr17"),
                             {34, "hitGc33"}, "itemMr17", 364, {35, "hitGc34"}, setFrame("itemMr16", 2)}),

      // Four cuts, with the knife turned for each.
      {step("funBR58").prompt(36, "hitGc35").carry(365, hide("itemMr18"), setFrame("itemMr16", 3))
           .stroke(13, cut).then(50ms),
       step("funBR74").carry(365, setFrame("dragMc/aa", 2)).stroke(14, cut).then(50ms),
       step("funBR75").carry(365, setFrame("dragMc/aa", 1)).stroke(15, cut).then(50ms),
       step("funBR76").carry(365, setFrame("dragMc/aa", 3))
           .stroke(16, sound(eatsound), setFrame("itemMr16", 4)).then(500ms),
       step("funBR59").does(show("itemMr18")).then(600ms),
       step("funBR60").arranges(slide("itemMr15", -1000), slide("itemMr18", -1000), slide("itemMr16", -302))
           .then(600ms, "funBR61")},
  });
}

Steps filling() {
  return {
      // The tin is lined with paper, then with sponge.
      step("funBR61").arranges(scene(9), slideIn("itemMr19", 86)).then(700ms),
      step("funBR62").arranges(slideIn("itemMr20", 374)).then(700ms),
      step("funBR63").prompt(37, "hitGc36").carry(366, hide("itemMr20"))
          .dropOn(38, "hitGc37", setFrame("itemMr19", 2))
          .onMiss(show("itemMr20")).then(500ms),
      step("funBR64").prompt(39, "hitGc38").carry(367, setFrame("itemMr16", 1))
          .dropOn(38, "hitGc37", setFrame("itemMr19", 3))
          .onMiss(setFrame("itemMr16", 4)).then(500ms),
      step("funBR65").arranges(slide("itemMr16", -1000)).then(700ms),

      // The strawberries, the spatula and the whipped filling.
      step("funBR66").arranges(scene(10), slideIn("itemMr21", 502)).then(700ms),
      step("funBR67").arranges(slideIn("itemMr22", 502)).then(700ms),
      step("funBR68").arranges(slideIn("itemMr23", -450)).then(700ms),

      // The filling is scooped up and spread, and the strawberries are stirred in.
      step("funBR69").prompt(40, "hitGc39").carry(368, hide("itemMr22"))
          .dropOn(41, "hitGc40", play("itemMr23")),
      step("funBR70").does(setFrame("moveMc1", 2), setFrame("itemMr19", 4))
          .carry(369).rub(42, "hitGc41", "itemMr19/creambr", stepFrame("dragMc/ww")),
      step("funBR71").does(park(), setFrame("moveMc1", 1), show("itemMr22"))
          .prompt(43, "hitGc42").carry(370, hide("itemMr21"))
          .dropOn(38, "hitGc37", play("itemMr19", "a1")).onMiss(show("itemMr21")),
      step("funBR72").does(show("itemMr21"), setFrame("itemMr21", 2)).then(700ms),
      step("funBR73").arranges(slide("itemMr21", 1600), slide("itemMr22", 1600),
                               slide("itemMr23", -1000), slide("itemMr19", -208))
          .then(600ms, "funBR77"),
  };
}

Steps setting() {
  return {
      // The tin is shut in the fridge.
      step("funBR77").arranges(scene(11), slideIn("itemMr24", 150)).then(700ms),
      step("funBR78").carry(361).stroke(17, sound(doorsound), setFrame("itemMr24", 2))
          .then(500ms),
      step("funBR79").prompt(45, "hitGc44").carry(371, hide("itemMr19"))
          .dropOn(44, "hitGc43", setFrame("itemMr24", 3))
          .onMiss(show("itemMr19")).then(500ms),
      step("funBR80").carry(361).stroke(18, sound(doorsound), setFrame("itemMr24", 4))
          .then(500ms),

      // When the timer has rung it comes out again, onto its own dotted outline.
      step("funBR81").prompt(46, "hitGc45").tap(play("timerR1")),
      step("funBR82").does(setFrame("itemMr24", 5)).prompt(47, "hitGc46").carry(361)
          .stroke(19, sound(doorsound), setFrame("itemMr24", 6)).then(500ms),
      step("funBR83").prompt(48, "hitGc47")
          .carry(372, showPointer(), setFrame("itemMr24", 2), show("itemMr25"))
          .dropOn(1, "itemMr25", setFrame("itemMr24", 1), setFrame("itemMr25", 2))
          .onMiss(setFrame("itemMr24", 6), hide("itemMr25")).then(500ms),
      step("funBR84").arranges(slide("itemMr24", 1500)).then(700ms),

      // The cake is turned out onto its plate.
      step("funBR85").arranges(slideIn("itemMr26", 122)).then(700ms),
      step("funBR86").prompt(49, "hitGc48").carry(373, showPointer(), hide("itemMr25"))
          .dropOn(50, "hitGc49", play("itemMr26")).onMiss(show("itemMr25")),
      step("funBR90").arranges(slide("itemMr26", 26)).then(700ms),
      step("funBR91").does(sound(cutsound), finale(300ms)),
  };
}
// clang-format on

}  // namespace tovila::cooking::blueberry_cheesecake
