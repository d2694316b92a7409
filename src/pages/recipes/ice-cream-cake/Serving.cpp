/*
 * Freezes the cake and then serves a slice of it. The first list ends by naming funYY65, the first
 * step of the second, so they have to be chained in that order. The cake changes clips on the way:
 * thinW9 is hidden when it is picked up for the freezer, and thinW11 stands for it from the moment
 * it is taken out.
 */
#include "pages/recipes/ice-cream-cake/IceCreamCake.h"

namespace tovila::cooking::ice_cream_cake {

// clang-format off
Steps freezing() {
  // The frame tells both the door and the contents: 1 is shut, 2 is open and empty, 3 is open with
  // the cake inside. The first visit therefore runs 2, 3, 1 and the second 3, 2, 1.
  const std::string fridge = "bgxz/fridge";
  // Capturing by reference is fine here because the lambda is called only while the list is being
  // built, before fridge goes out of scope.
  const auto door = [&](int frame) { return all({sound(doorsound), setFrame(fridge, frame)}); };
  return {
      // The dish goes into the freezer.
      step("funYY58").prompt(23, "hitWx22").tap(door(2)).then(400ms),
      step("funYY59").prompt(24, "hitWx23").carry(576, hide("thinW9"))
          .dropOn(25, "hitWx24", setFrame(fridge, 3)).then(400ms),
      step("funYY60").prompt(26, "hitWx25").tap(door(1)).then(400ms),
      step("funYY61").arranges(setFrame("timerX1", 2), zoomIn("timerX1")),

      // The frozen cake comes out onto its stand.
      step("funYY62").arranges(zoomOut("timerX1"))
          .prompt(27, "hitWx26").tap(door(3)).then(400ms),
      step("funYY63").prompt(28, "hitWx27").carry(577, setFrame(fridge, 2), setFrame("thinW11", 2))
          .dropOn(1, "thinW11", setFrame("thinW11", 3)).then(400ms),
      step("funYY64").prompt(29, "hitWx28").tap(door(1)).then(400ms, "funYY65"),
  };
}

Steps serving() {
  // The plate's frame records the progress: 2 with the slice, 3 with sauce, 4 with the cherry, 5
  // for the closing view. Each frame replaces the one before, so the steps cannot be reordered
  // without new frames.
  const std::string plate = "thinW12";
  // Steps the cuts clip on instead of naming a frame, so the same act serves both strokes. The
  // knife stays in hand after the first stroke and its hook is filled again only by the second.
  const Act cut = all({sound(clicksound), stepFrame("thinW11/cuts")});
  return {
      step("funYY65").arranges(appear(plate)).then(600ms),
      step("funYY66").arranges(appear("thinW13")).then(600ms),

      // Two cuts, and the slice goes onto the plate.
      step("funYY67").prompt(30, "hitWx29").carry(578, rack(InUse::Knife))
          .stroke(2, cut).keepToolAndArrow().then(500ms),
      step("funYY658").carry(579).stroke(3, cut, rack(InUse::Nothing)).then(500ms),
      step("funYY68").prompt(31, "hitWx30").carry(580, setFrame("thinW11", 4))
          .dropOn(32, "hitWx31", setFrame(plate, 2)).then(400ms),

      // The sauce is stirred loose and poured over it.
      step("funYY69").prompt(33, "hitWx32").carry(597, rack(InUse::Spoon))
          .dropOn(51, "hitWx50", play("thinW13")),
      step("funYY70").carry(581).dropOn(35, "hitWx34", hide("thinW13"), setFrame(plate, 3)),
      step("funYY71").does(park(), putBack("thinW13"), setFrame("thinW13", 1))
          .then(500ms),
      step("funYY72").arranges(slide("thinW13", 1000), slide("thinW11", 1000), slide(plate, 31),
                               slide(kRack, -900)).then(500ms),

      // The cherry on top.
      step("funYY73").arranges(slide("thinW14", -381)).then(500ms),
      step("funYY74").prompt(36, "hitWx35").carry(582, setFrame("thinW14", 2))
          .dropOn(37, "hitWx36", setFrame(plate, 4)).then(500ms),
      step("funYY75").arranges(slide("thinW14", -900), setFrame(plate, 5)).then(500ms),
      step("funYY76").arranges(hide("drmMcx2"), slide("finaltxtX1", 1016)),
  };
}
// clang-format on

}  // namespace tovila::cooking::ice_cream_cake
