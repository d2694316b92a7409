/*
 * Fills the trifle glass thingsA11 layer by layer and then clears the stage for the finished
 * dessert. Each layer is carried from its own prop, or on the spoon thingsA17, to the same target
 * hitZx36, where the drop changes one dex child of the glass. Props slide off when done and some
 * are called back for another turn, so their frames have to carry over from step to step. The list
 * takes up where baking() stopped, with the sponge thingsA10 on frame 3.
 */
#include "pages/recipes/trifle/Trifle.h"

namespace tovila::cooking::strawberry_trifle {

// clang-format off
Steps layers() {
  // Gives back an act instead of doing it, so the layer changes only when the drop lands: for dex1
  // the act turns the child thingsA11/dex1 to frame 2.
  const auto lay = [](const std::string& layer) { return setFrame("thingsA11/" + layer, 2); };
  // A plate's frame counts the portions taken from it, and a miss goes back by one. The
  // strawberries thingsA13 go from 1 to 2, 2 to 3, 3 to 4 and 4 to 5 over four turns, so a turn
  // added in between shifts the later frames. The dex numbers do not follow the order of play: the
  // jelly lays dex6 before the strawberries lay dex5. A spoonful takes two steps, one that dips
  // the empty spoon and one, such as funXX64, whose carry has no prompt because the full spoon is
  // already in hand.
  return {
      step("funXX54").arranges(appear("thingsA11")).then(600ms),
      step("funXX55").arranges(appear("thingsA12")).then(600ms),
      step("funXX555").arranges(rack(kLayerPlan), slide(kRack, 291)).then(600ms),

      // Sponge, strawberries, blueberries.
      step("funXX56").prompt(36, "hitZx35").carry(512, setFrame("thingsA10", 4))
          .dropOn(37, "hitZx36", lay("dex1"))
          .onMiss(setFrame("thingsA10", 3)).then(500ms),
      step("funXX57").arranges(slide("thingsA10", -900)).then(500ms),
      step("funXX58").arranges(appear("thingsA13")).then(600ms),
      step("funXX59").prompt(38, "hitZx37").carry(513, setFrame("thingsA13", 2))
          .dropOn(37, "hitZx36", lay("dex2"))
          .onMiss(setFrame("thingsA13", 1)).then(500ms),
      step("funXX60").arranges(slide("thingsA13", -900)).then(500ms),
      step("funXX61").arranges(appear("thingsA14")).then(600ms),
      step("funXX62").prompt(39, "hitZx38").carry(514, setFrame("thingsA14", 2))
          .dropOn(37, "hitZx36", lay("dex3"))
          .onMiss(setFrame("thingsA14", 1)).then(500ms),

      // A spoonful of custard.
      step("funXX63").does(slide("thingsA14", -900), slide("thingsA17", -333))
          .prompt(64, "hitZx63").tap(play("thingsA12")),
      step("funXX633").prompt(40, "hitZx39").carry(515, hide("thingsA17"))
          .dropOn(41, "hitZx40", play("thingsA12", "a2")),
      step("funXX64").carry(516).dropOn(37, "hitZx36", lay("dex4"), show("thingsA17"))
          .then(500ms),
      step("funXX65").arranges(slide("thingsA12", 1300), slide("thingsA14", -800),
                               slide("thingsA17", -800)).then(500ms),

      // Jelly and strawberries.
      step("funXX66").arranges(slide("thingsA15", 306), slide("thingsA13", -367))
          .then(500ms),
      step("funXX67").prompt(65, "hitZx64").carry(517, setFrame("thingsA15", 2))
          .dropOn(37, "hitZx36", lay("dex6"))
          .onMiss(setFrame("thingsA15", 1)).then(500ms),
      step("funXX68").prompt(42, "hitZx41").carry(518, setFrame("thingsA13", 3))
          .dropOn(37, "hitZx36", lay("dex5"))
          .onMiss(setFrame("thingsA13", 2)).then(500ms),
      step("funXX69").arranges(slide("thingsA15", 1300), slide("thingsA13", -800))
          .then(500ms),

      // A spoonful of ice cream.
      step("funXX70").arranges(slide("thingsA16", 348), slide("thingsA17", -361))
          .then(500ms),
      step("funXX71").prompt(43, "hitZx42").tap(play("thingsA16")),
      step("funXX72").prompt(44, "hitZx43").carry(519, hide("thingsA17"))
          .dropOn(45, "hitZx44", play("thingsA16", "a1")).onMiss(show("thingsA17")),
      step("funXX73").carry(520).dropOn(37, "hitZx36", show("thingsA17"), lay("dex7"))
          .then(500ms),
      step("funXX74").arranges(slide("thingsA16", 1500), slide("thingsA17", -900))
          .then(500ms),

      // Blueberries, strawberries and custard again.
      step("funXX75").arranges(slide("thingsA14", -368), slide("thingsA12", 305))
          .then(500ms),
      step("funXX76").prompt(46, "hitZx45").carry(521, setFrame("thingsA14", 3))
          .dropOn(37, "hitZx36", lay("dex8"))
          .onMiss(setFrame("thingsA14", 2)).then(500ms),
      step("funXX77").arranges(slide("thingsA14", -900), slide("thingsA13", -367))
          .then(500ms),
      step("funXX78").prompt(47, "hitZx46").carry(522, setFrame("thingsA13", 4))
          .dropOn(37, "hitZx36", lay("dex9"))
          .onMiss(setFrame("thingsA13", 3)).then(500ms),
      step("funXX79").arranges(slide("thingsA13", -900), slide("thingsA17", -333))
          .prompt(48, "hitZx47").carry(523, hide("thingsA17"))
          .dropOn(41, "hitZx40", play("thingsA12", "a3")),
      step("funXX80").carry(524).dropOn(37, "hitZx36", lay("dex10"), rack(kLayerPlan))
          .then(500ms),

      // The ring at the rim, and the trifle is done.
      step("funXX81").arranges(slide("thingsA17", -900), slide("thingsA13", -367))
          .prompt(49, "hitZx48").carry(525, setFrame("thingsA13", 5))
          .dropOn(37, "hitZx36", lay("dex11"))
          .onMiss(setFrame("thingsA13", 4)).then(500ms),
      step("funXX82").arranges(slide("thingsA13", -900), slide("thingsA12", 1500),
                               slide(kRack, -1000)).then(500ms),
      step("funXX83").arranges(slide("ModelW2", 420), setFrame("thingsA11", 2))
          .then(500ms),
      step("funXX84").arranges(hide("drmMcx1"), slide("finaltxtX", 1016)),
  };
}
// clang-format on

}  // namespace tovila::cooking::strawberry_trifle
