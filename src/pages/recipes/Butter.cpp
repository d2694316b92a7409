/*
 * Builds the seven steps that bring in knife and butter, unwrap the butter, lay it on the board
 * and cut it three times. The knife is taken up in the first cut only; keepTool() holds it for the
 * next two, which therefore have no carry of their own.
 */
#include "pages/recipes/Stations.h"

namespace tovila::cooking {

// clang-format off
Steps cutButter(const ButterStation& station) {
  const auto& [knifeIn, butterIn, unwrap, ontoBoard, firstCut, secondCut, thirdCut] = station.steps;
  // The cuts use consecutive arrows: a firstArrow of 5 gives 5, 6 and 7, while the butter goes to
  // frames 2, 3 and 4.
  const int arrow = station.firstArrow;
  return {
      step(knifeIn).arranges(slideIn("itemMz35", 446)).then(700ms, butterIn),
      step(butterIn).arranges(slideIn("itemMz36", -358)).then(700ms, unwrap),

      step(unwrap).prompt(64, "hitMc63").tap(setFrame("itemMz36", 2))
          .then(station.unwrapping, ontoBoard),
      step(ontoBoard).prompt(65, "hitMc64").carry(195, setFrame("itemMz36", 3))
          .dropOn(66, "hitMc65", setFrame("itemMz37", 2)).then(600ms, firstCut),

      // Three cuts without putting the knife down.
      step(firstCut).prompt(67, "hitMc66").carry(3, hide("itemMz35"))
          .stroke(arrow, sound(rollsound), setFrame("itemMz37/bbMc", 2))
          .keepTool().then(700ms, secondCut),
      step(secondCut).stroke(arrow + 1, sound(rollsound), setFrame("itemMz37/bbMc", 3))
          .keepTool().then(700ms, thirdCut),
      step(thirdCut).stroke(arrow + 2, sound(rollsound), setFrame("itemMz37/bbMc", 4))
          .then(900ms, station.then),
  };
}
// clang-format on

}  // namespace tovila::cooking
