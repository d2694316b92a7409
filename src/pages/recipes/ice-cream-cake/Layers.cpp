/*
 * Covers the dish with four coats, mousse and ice cream by turns. A coat takes three steps: the
 * tool is dipped into its container, the load is rubbed out over the dish, and the tool is parked.
 * Between coats thinW8 and thinW10 swap places, one sliding out to 1000 before or as the other
 * comes in. The last step names funYY58, where freezing() starts.
 */
#include "pages/recipes/ice-cream-cake/IceCreamCake.h"

namespace tovila::cooking::ice_cream_cake {

// clang-format off
Steps layers() {
  // The load on the tool dwindles as the layer grows.
  const auto spread = [](std::string name, int layer, int tool, const std::string& load) -> CookingStep {
    // Layer 3 with load "xx1" shows frame 4 of hintQ, rubs thinW9/dez3 and steps dragMc/xx1. The
    // patch is passed twice because it is both the place to rub and the clip that changes; cream()
    // of the layer cake names two different clips there.
    const std::string patch = "thinW9/dez" + std::to_string(layer);
    return step(std::move(name)).arranges(setFrame("hintQ", layer + 1), slide("hintQ", 127))
        .carry(tool).rub(1, patch, patch, stepFrame("dragMc/" + load));
  };
  // A spread brings hintQ in to 127 and leaves the tool in hand, so the step after it has to undo
  // both. That step also restores what the dip took away: the rack goes back to Nothing after
  // mousse, and thinW10 is shown again after ice cream.
  const Act spreadEnds = all({park(), slide("hintQ", -700)});
  return {
      step("funYY39").arranges(appear("thinW9")).then(600ms),
      step("funYY40").arranges(appear("thinW7")).then(600ms),

      // Mousse.
      step("funYY41").prompt(16, "hitWx15").carry(568, rack(InUse::Spoon))
          .dropOn(17, "hitWx16", play("thinW8")),
      spread("funYY42", 1, 569, "xx"),
      step("funYY43").arranges(spreadEnds, rack(InUse::Nothing)).then(500ms),

      // Ice cream, once the tub is open.
      step("funYY44").arranges(slide("thinW8", 1000), appear("thinW10")).then(600ms),
      step("funYY45").prompt(18, "hitWx17").tap(play("thinW7")),
      step("funYY46").prompt(19, "hitWx18").carry(570, hide("thinW10"))
          .dropOn(20, "hitWx19", play("thinW7", "a1")),
      spread("funYY47", 2, 571, "cdd"),
      step("funYY48").arranges(spreadEnds, show("thinW10")).then(500ms),

      // Mousse again.
      step("funYY49").arranges(slide("thinW10", 1000), slide("thinW8", 354)).then(200ms),
      step("funYY50").prompt(21, "hitWx20").carry(572, rack(InUse::Spoon))
          .dropOn(17, "hitWx16", play("thinW8", "a1")),
      spread("funYY51", 3, 573, "xx1"),
      step("funYY52").arranges(spreadEnds, rack(InUse::Nothing)).then(500ms),

      // Ice cream on top.
      step("funYY53").arranges(slide("thinW8", 1000), slide("thinW10", 310)).then(500ms),
      step("funYY54").prompt(22, "hitWx21").carry(574, hide("thinW10"))
          .dropOn(20, "hitWx19", play("thinW7", "a2")),
      spread("funYY55", 4, 575, "cdd1"),
      step("funYY56").arranges(spreadEnds, show("thinW10")).then(500ms),
      step("funYY57").arranges(slide("thinW7", -900), slide("thinW10", 1000)).then(500ms, "funYY58"),
  };
}
// clang-format on

}  // namespace tovila::cooking::ice_cream_cake
