/*
 * Creams butter, sugars, coconut, honey and eggs in one bowl, then blends strawberries and milk in
 * a beaker. The three packets go through the shared snipAndPour, chained between hand-written
 * lists that bring the next packet in and send the last one out. creaming() ends by naming funB47,
 * where strawberryMilk() begins, and that list goes on to funB59 in batter(). Both finish with a
 * tool traced along a path, using the same carry, 27, but a different trace.
 */
#include "pages/recipes/Stations.h"
#include "pages/recipes/layer-cake/LayerCake.h"

namespace tovila::cooking::layer_cake {

// clang-format off
Steps creaming() {
  // The contents are a clip inside itemMz5, so pours play the inner clip while arriving and
  // zooming out act on the outer one. The labels run a1, aa1, a2 and on to a8: aa1 belongs to the
  // sugar, between the butter and the brown sugar. Eggs come from one carton whose frame counts
  // those taken, so a miss goes back one frame only: the first egg returns it to 1, the second to
  // 2, since one egg is already in the bowl.
  const std::string bowl = "itemMz5/aa";
  // One pair of scissors opens all three packets. It slides in before the butter and leaves with
  // the coconut in funB33, so it must not be sent away any earlier. It is hidden while in use and
  // put back afterwards.
  const Tool scissors{14, hide("itemMz7"), {putBack("itemMz7")}, rollsound};
  // The same target that the hand-written pours spell out as dropOn(18, "hitMc17"). The spoon of
  // honey ends there too, but it first has to be dipped in the jar, 25 with hitMc24, and goes on
  // to the bowl without a new prompt because it is still in hand.
  const DragStep intoBowl{18, "hitMc17"};
  return chain({
      {step("funB20").arranges(scene(3), appear("itemMz5")).then(700ms),
       step("funB22").arranges(slideIn("itemMz7", -355)).then(700ms),

       // Butter.
       step("funB24").prompt(17, "hitMc16").carry(15, setFrame("itemMz6", 2))
           .dropOn(18, "hitMc17", play(bowl, "a1")).onMiss(setFrame("itemMz6", 1)),
       step("funB25").arranges(moveTo("itemMz6", 1600)).then(600ms),

       // Sugar: the packet is snipped open and poured.
       step("funB255").arranges(scene(4), slideIn("itemMz99", 125)).then(700ms, "funB256")},
      snipAndPour(scissors, {"funB256", "funB257", {26, "hitMc25"}, 9, play("itemMz99"),
                             {27, "hitMc26"}, "itemMz99", 20, intoBowl, play(bowl, "aa1")}),
      {step("funB258").arranges(putBack("itemMz99"), moveTo("itemMz99", 1600)).then(600ms),

       // Brown sugar.
       step("funB26").arranges(scene(5), slideIn("itemMz8", 125)).then(700ms, "funB27")},
      snipAndPour(scissors, {"funB27", "funB28", {19, "hitMc18"}, 7, play("itemMz8"),
                             {20, "hitMc19"}, "itemMz8", 16, intoBowl, play(bowl, "a2")}),
      {step("funB29").arranges(putBack("itemMz8"), moveTo("itemMz8", 1600)).then(600ms),

       // Coconut.
       step("funB30").arranges(scene(6), slideIn("itemMz9", 125)).then(700ms, "funB31")},
      snipAndPour(scissors, {"funB31", "funB32", {21, "hitMc20"}, 8, play("itemMz9"),
                             {22, "hitMc21"}, "itemMz9", 17, intoBowl, play(bowl, "a3")}),
      {step("funB33").arranges(putBack("itemMz9"), moveTo("itemMz9", 1600), moveTo("itemMz7", -700))
           .then(600ms),

       // Honey: the lid comes off, the spoon dips in and comes out full.
       step("funB34").arranges(scene(7), slideIn("itemMz10", -242)).then(700ms),
       step("funB35").arranges(slideIn("itemMz11", 464)).then(700ms),
       step("funB36").prompt(23, "hitMc22").tap(setFrame("itemMz10", 2)),
       step("funB37").prompt(24, "hitMc23").carry(18, hide("itemMz11"))
           .dropOn(25, "hitMc24", setFrame("itemMz10", 3)),
       step("funB38").carry(19, setFrame("itemMz10", 4)).dropOn(18, "hitMc17", play(bowl, "a4")),
       step("funB39").arranges(putBack("itemMz11"), moveTo("itemMz11", 1600),
                               moveTo("itemMz10", -700)).then(700ms),

       // Two eggs.
       step("funB40").arranges(scene(8), slideIn("itemMz12", -358)).then(700ms),
       step("funB41").arranges(slideIn("itemMz13", 460)).then(700ms),
       step("funB42").prompt(28, "hitMc27").carry(21, setFrame("itemMz12", 2))
           .dropOn(18, "hitMc17", play(bowl, "a5")).onMiss(setFrame("itemMz12", 1)),
       step("funB43").prompt(29, "hitMc28").carry(22, setFrame("itemMz12", 3))
           .dropOn(18, "hitMc17", play(bowl, "a6")).onMiss(setFrame("itemMz12", 2)),

       // The mixer beats it pale and fluffy.
       step("funB44").prompt(30, "hitMc29").carry(23, hide("itemMz13"))
           .dropOn(18, "hitMc17", setFrame(bowl, "a7")).onMiss(show("itemMz13")),
       step("funB57").carry(27).trace(2, play(bowl, "a8")),
       step("funB45").arranges(putBack("itemMz13"), moveTo("itemMz13", 1600),
                               moveTo("itemMz12", -800)).then(700ms),
       step("funB46").arranges(zoomOut("itemMz5")).then(700ms, "funB47")},
  });
}

// The blender is hidden from the moment it is picked up until funB55 puts it back, through the
// whole of the tracing step. Only then can it slide away with the beaker.
Steps strawberryMilk() {
  // Labels a1 and a2 are the two pours, a3 is the still frame with the blender in place and a4
  // plays while it is traced. The blender is dropped on the same area as the pours, hitMc31, but
  // with number 35 instead of 32.
  const std::string beaker = "itemMz14/aa";
  return {
      step("funB47").arranges(scene(9), appear("itemMz14")).then(700ms),
      step("funB48").arranges(slideIn("itemMz16", 463)).then(700ms),
      step("funB49").arranges(slideIn("itemMz15", -301)).then(700ms),

      // Strawberry slices, then milk.
      step("funB50").prompt(31, "hitMc30").carry(24, hide("itemMz15"))
          .dropOn(32, "hitMc31", play(beaker, "a1")).onMiss(show("itemMz15")),
      step("funB51").does(putBack("itemMz15"), setFrame("itemMz15", 2))
          .prompt(33, "hitMc32").carry(25, hide("itemMz16"))
          .dropOn(32, "hitMc31", play(beaker, "a2")).onMiss(show("itemMz16")),
      step("funB52").arranges(putBack("itemMz16"), moveTo("itemMz16", 1600),
                              moveTo("itemMz15", -800), moveTo("itemMz14", 257))
          .then(700ms),

      // The stick blender whizzes it pink.
      step("funB53").arranges(scene(10), slideIn("itemMz17", -216, 300ms)).then(700ms),
      step("funB54").prompt(34, "hitMc33").carry(26, hide("itemMz17"))
          .dropOn(35, "hitMc31", setFrame(beaker, "a3"))
          .onMiss(show("itemMz17")).then(400ms),
      step("funB58").carry(27).trace(3, play(beaker, "a4")),
      step("funB55").does(putBack("itemMz17")).then(700ms),
      step("funB56").arranges(moveTo("itemMz14", 1600), moveTo("itemMz17", -800))
          .then(700ms, "funB59"),
  };
}
// clang-format on

}  // namespace tovila::cooking::layer_cake
