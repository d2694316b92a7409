/*
 * Cooks the sauce in one pan on the hob, from lighting it to pouring the result into thinW22.
 * Ingredients arrive in pairs, are dropped on the same target, 41 with hitWx40, and slide away
 * before the next scene. The spoon then stirs along a traced path, the hob goes off and the pan
 * itself is carried to the bowl. Everything, the rack included, slides out at the end, and a bare
 * pause leads to funYY2, the first step of mousse().
 */
#include "pages/recipes/ice-cream-cake/IceCreamCake.h"

namespace tovila::cooking::ice_cream_cake {

// clang-format off
Steps sauce() {
  // The pan's labels a1 to a5 are the five pours, a6 is the still frame with the spoon in it, and
  // a7 plays while the spoon is traced. The tracing step has no prompt, since the spoon is still
  // in hand from the drop before it. When the pan is carried it is hidden, so a miss has to show
  // it again; after a good pour funQQ25 shows it and returns it to frame 1, empty for its way out.
  // The thinW15/onMc clip is on frame 2 while the hob burns and on frame 1 when it is off.
  const std::string pan = "thinW16";
  return {
      step("funYY1").does(sound(iconsound), slide("ModelW3", 684)).then(800ms),

      // The hob is lit, and milk and butter go into the pan.
      step("funQQ1").arranges(scene(5), appear("thinW15"), show(pan), fadeIn(pan))
          .then(600ms),
      step("funQQ2").arranges(appear("thinW17")).then(600ms),
      step("funQQ3").arranges(appear("thinW18")).then(600ms),
      step("funQQ4").prompt(38, "hitWx37").tap(setFrame("thinW15/onMc", 2)).then(500ms),
      step("funQQ5").prompt(40, "hitWx39").carry(583, setFrame("thinW18", 2))
          .dropOn(41, "hitWx40", play(pan, "a1")).onMiss(setFrame("thinW18", 1)),
      step("funQQ6").does(setFrame("thinW18", 3))
          .prompt(39, "hitWx38").carry(584, setFrame("thinW17", 2))
          .dropOn(41, "hitWx40", play(pan, "a2")).onMiss(setFrame("thinW17", 1)),
      step("funQQ7").does(setFrame("thinW17", 3)).then(500ms),
      step("funQQ8").arranges(slide("thinW17", 1200), slide("thinW18", -600)).then(500ms),

      // Sugar and chocolate.
      step("funQQ9").arranges(scene(6), appear("thinW20")).then(600ms),
      step("funQQ10").arranges(appear("thinW19")).then(600ms),
      step("funQQ11").prompt(42, "hitWx41").tap(play("thinW20/aa")),
      step("funQQ12").prompt(43, "hitWx42").carry(586, hide("thinW20"))
          .dropOn(41, "hitWx40", play(pan, "a3")).onMiss(show("thinW20")),
      step("funQQ13").does(show("thinW20"), setFrame("thinW20", 2)).then(600ms),
      step("funQQ14").prompt(44, "hitWx43").carry(585, hide("thinW19"))
          .dropOn(41, "hitWx40", play(pan, "a4")).onMiss(show("thinW19")),
      step("funQQ15").does(show("thinW19"), setFrame("thinW19", 3)).then(600ms),
      step("funQQ16").arranges(slide("thinW20", 1200), slide("thinW19", -600))
          .then(500ms),

      // Honey.
      step("funQQ17").arranges(scene(7), appear("thinW21")).then(600ms),
      step("funQQ177").arranges(appear("thinW22")).then(600ms),
      step("funQQ18").arranges(setFrame(kRack, 5), slide(kRack, 291)).then(500ms),
      step("funQQ19").prompt(46, "hitWx45").tap(play("thinW21/aa")),
      step("funQQ199").prompt(47, "hitWx46").carry(587, hide("thinW21"))
          .dropOn(41, "hitWx40", play(pan, "a5")).onMiss(show("thinW21")),

      // The spoon stirs it to a fudge.
      step("funQQ20").does(show("thinW21"), setFrame("thinW21", 2))
          .prompt(45, "hitWx44").carry(588, rack(InUse::Spoon))
          .dropOn(41, "hitWx40", setFrame(pan, "a6"))
          .onMiss(rack(InUse::Nothing)).then(500ms),
      step("funQQ21").carry(589).trace(2, play(pan, "a7")),
      step("funQQ22").does(silence(watersoundChannel), rack(InUse::Nothing)).then(500ms),

      // The hob is turned off and the sauce poured into its bowl.
      step("funQQ23").prompt(48, "hitWx47").tap(setFrame("thinW15/onMc", 1)).then(400ms),
      step("funQQ24").prompt(49, "hitWx48").carry(596, hide(pan))
          .dropOn(50, "hitWx49", play("thinW22")).onMiss(show(pan)),
      step("funQQ25").does(show(pan), setFrame(pan, 1)).then(800ms),
      step("funQQ26").arranges(slide("thinW21", 1200), slide(pan, 1200), slide("thinW15", 1200),
                               slide(kRack, -900), slide("thinW22", -900)).then(500ms),
      step("funQQ27").then(600ms, "funYY2"),
  };
}
// clang-format on

}  // namespace tovila::cooking::ice_cream_cake
