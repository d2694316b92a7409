/*
 * Fills one bowl with the mousse ingredients and has the mixer whip it twice, once before the
 * cocoa and sugar and once after the crumbs. Most pours follow one pattern: carry hides or changes
 * the packet, dropOn plays the next stretch of the bowl, and onMiss puts the packet back as it
 * was. After a good drop nothing restores the packet by itself, so the following step shows it
 * again, on its emptied frame. The last step swaps the bowl for thinW8, which layers() dips into,
 * and names that list's first step, funYY39.
 */
#include "pages/recipes/ice-cream-cake/IceCreamCake.h"

namespace tovila::cooking::ice_cream_cake {

// clang-format off
Steps mousse() {
  // The bowl's labels run from a1 to a11 in the order of the steps, so a step added in between
  // needs a label of its own. Where the mixer is lowered in (a3 and a9) the label is set as a
  // still frame, and the next tap plays on from there.
  const std::string bowl = "thinW1";
  // Used twice. After the first whipping funYY16 sends the rack back to -700, but after the second
  // it stays at 291, because layers() takes the spoon from it next. It leaves only near the end of
  // serving().
  const Act rackComes = all({rack(InUse::Nothing), slide(kRack, 291)});
  return {
      // Milk and cream.
      step("funYY2").arranges(scene(2), appear(bowl)).then(600ms),
      step("funYY3").arranges(appear("thinW2")).then(600ms),
      step("funYY4").arranges(appear("thinW3")).then(600ms),
      step("funYY6").prompt(2, "hitWx1").carry(526, setFrame("thinW2", 2))
          .dropOn(3, "hitWx2", play(bowl, "a1")).onMiss(setFrame("thinW2", 1)),
      step("funYY7").does(setFrame("thinW2", 3)).prompt(4, "hitWx3").tap(play("thinW3/aa")),
      step("funYY8").prompt(5, "hitWx4").carry(527, hide("thinW3"))
          .dropOn(3, "hitWx2", play(bowl, "a2")).onMiss(show("thinW3")),
      step("funYY9").does(show("thinW3"), setFrame("thinW3", 2)).then(500ms),
      step("funYY10").arranges(slide("thinW2", 1500), slide("thinW3", -900)).then(500ms),

      // The mixer whips it white.
      step("funYY11").arranges(rackComes).then(500ms),
      step("funYY12").prompt(6, "hitWx5").carry(528, rack(InUse::Mixer))
          .dropOn(3, "hitWx2", setFrame(bowl, "a3"))
          .onMiss(rack(InUse::Nothing)).then(500ms),
      step("funYY13").prompt(7, "hitWx6").tap(sound(mixersound), play(bowl, "a4")),
      step("funYY14").prompt(8, "hitWx7").tap(silence(watersoundChannel), play(bowl, "a5")),
      step("funYY15").does(rack(InUse::Nothing)).then(500ms),
      step("funYY16").arranges(slide(kRack, -700)).then(500ms),

      // Cocoa and icing sugar.
      step("funYY17").arranges(scene(3), appear("thinW4")).then(600ms),
      step("funYY18").arranges(appear("thinW5")).then(600ms),
      step("funYY19").prompt(9, "hitWx8").tap(play("thinW4/aa")),
      step("funYY20").prompt(10, "hitWx9").carry(529, hide("thinW4"))
          .dropOn(3, "hitWx2", play(bowl, "a6")).onMiss(show("thinW4")),
      step("funYY21").does(show("thinW4"), setFrame("thinW4", 2))
          .prompt(11, "hitWx10").carry(530, hide("thinW5"))
          .dropOn(3, "hitWx2", play(bowl, "a7")).onMiss(show("thinW5")),
      step("funYY22").does(show("thinW5"), setFrame("thinW5", 2)).then(500ms),
      step("funYY23").arranges(slide("thinW5", -900), slide("thinW4", 1500)).then(500ms),

      // Biscuit crumbs.
      step("funYY24").arranges(scene(4), appear("thinW6")).then(600ms),
      step("funYY255").arranges(rackComes).then(600ms),
      step("funYY26").prompt(12, "hitWx11").carry(531, hide("thinW6"))
          .dropOn(3, "hitWx2", play(bowl, "a8")).onMiss(show("thinW6")),

      // The mixer whips it brown.
      step("funYY27").does(show("thinW6"), setFrame("thinW6", 2))
          .prompt(13, "hitWx12").carry(532, rack(InUse::Mixer))
          .dropOn(3, "hitWx2", setFrame(bowl, "a9"))
          .onMiss(rack(InUse::Nothing)).then(500ms),
      step("funYY28").prompt(14, "hitWx13").tap(sound(mixersound), play(bowl, "a10")),
      step("funYY29").prompt(15, "hitWx14").tap(silence(watersoundChannel), play(bowl, "a11")),
      step("funYY30").arranges(rack(InUse::Nothing), slide("thinW6", 1000)).then(500ms),

      // The bowl moves aside, where its double takes over unseen.
      step("funYY31").arranges(slide(bowl, 340)).then(500ms),
      step("funYY32").does(hide(bowl), show("thinW8")).then(500ms, "funYY39"),
  };
}
// clang-format on

}  // namespace tovila::cooking::ice_cream_cake
