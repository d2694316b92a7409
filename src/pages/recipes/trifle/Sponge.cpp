/*
 * Builds the steps for mixing the sponge batter and for baking it. The bowl thingsA4 links the
 * two: batter() takes it through its labels up to a10, and baking() empties it into the tin
 * thingsA9, which then goes into the oven. The tool rack is not slid in here; it stands at 291,
 * where strawberries() left it, and baking() sends it off once the mixer hangs again. The sponge
 * ends as thingsA10 on frame 3, which is where layers() picks it up.
 */
#include "pages/recipes/trifle/Trifle.h"

namespace tovila::cooking::strawberry_trifle {

// clang-format off
Steps batter() {
  // The frame of thingsA5 shows how many eggs are gone: the first egg turns it to 2 and a miss
  // returns it to 1, the fourth takes it from 4 to 5. The butter is hidden by its carry, so
  // funXX23 brings it back on frame 2 before it slides off in funXX27. In the same way the second
  // snipAndPour gets an act that shows thingsA7 again, and funXX34 shows thingsA8.
  return chain({
      // The butter and four eggs.
      {step("funXX19").arranges(scene(3), appear("thingsA4")).then(600ms),
       step("funXX20").arranges(appear("thingsA5")).then(600ms),
       step("funXX21").arranges(appear("thingsA6")).then(600ms),
       step("funXX22").prompt(15, "hitZx14").carry(499, hide("thingsA6"))
           .dropOn(16, "hitZx15", play("thingsA4")).onMiss(show("thingsA6")),
       step("funXX23").does(show("thingsA6"), setFrame("thingsA6", 2))
           .prompt(17, "hitZx16").carry(500, setFrame("thingsA5", 2))
           .dropOn(16, "hitZx15", play("thingsA4", "a2")).onMiss(setFrame("thingsA5", 1)),
       step("funXX24").prompt(18, "hitZx17").carry(501, setFrame("thingsA5", 3))
           .dropOn(16, "hitZx15", play("thingsA4", "a3")).onMiss(setFrame("thingsA5", 2)),
       step("funXX25").prompt(19, "hitZx18").carry(502, setFrame("thingsA5", 4))
           .dropOn(16, "hitZx15", play("thingsA4", "a4")).onMiss(setFrame("thingsA5", 3)),
       step("funXX26").prompt(20, "hitZx19").carry(503, setFrame("thingsA5", 5))
           .dropOn(16, "hitZx15", play("thingsA4", "a5")).onMiss(setFrame("thingsA5", 4)),
       step("funXX27").arranges(slide("thingsA6", 1500), slide("thingsA5", -800))
           .then(500ms),

       // Flour and sugar are snipped open and shaken in.
       step("funXX28").arranges(scene(4), slide("thingsA7", 316)).then(500ms),
       step("funXX29").arranges(slide("thingsA8", -350)).then(500ms, "funXX30")},
      snipAndPour(scissors(), {"funXX30", "funXX31", {21, "hitZx20"}, 6, play("thingsA7/aa"),
                               {22, "hitZx21"}, "thingsA7", 505, {16, "hitZx15"}, play("thingsA4", "a6")}),
      snipAndPour(scissors(), {"funXX32", "funXX33", {23, "hitZx22"}, 7, play("thingsA8/aa"),
                               {24, "hitZx23"}, "thingsA8", 506, {16, "hitZx15"}, play("thingsA4", "a7"),
                               {show("thingsA7")}}),
      {step("funXX34").does(show("thingsA8")).then(500ms),
       step("funXX35").arranges(slide("thingsA7", 1200), slide("thingsA8", -900))
           .then(500ms),

       // The mixer goes in, on and off.
       step("funXX36").prompt(25, "hitZx24").carry(507, rack(kMixerOut))
           .dropOn(16, "hitZx15", setFrame("thingsA4", "a8"))
           .onMiss(rack(kAllHanging)).then(500ms),
       step("funXX37").prompt(26, "hitZx25").tap(sound(mixersound), play("thingsA4", "a9")),
       step("funXX38").prompt(27, "hitZx26").tap(silence(watersoundChannel), play("thingsA4", "a10"))},
  });
}

Steps baking() {
  // Each move of the door has the same two sounds and differs only in the frame it leaves the oven
  // on; all() binds the three into one act for stroke().
  const auto doorTo = [](int frame) {
    return all({sound(clicksound), sound(doorsound), setFrame("ovenX", frame)});
  };
  // The oven's frame holds the state of the station and climbs through 2, 4, 5, 6, 7, 8, 9, 10 and
  // 11; the one way back is a missed sponge, from 10 to 9. Lifting the sponge in funXX52 changes
  // two clips at once, the oven and the cooling rack, so its miss has to reset both.
  return {
      // The batter is poured into the tin.
      step("funXX39").arranges(rack(kAllHanging), scene(5), slide("thingsA4", -244))
          .then(500ms),
      step("funXX40").arranges(appear("thingsA9")).then(600ms),
      step("funXX41").prompt(28, "hitZx27").carry(508, hide("thingsA4"))
          .dropOn(29, "hitZx28", play("thingsA9")).onMiss(show("thingsA4")),
      step("funXX42").does(show("thingsA4"), setFrame("thingsA4", 1)).then(500ms),
      step("funXX43").arranges(slide(kRack, -1000), slide("thingsA4", -800), slide("thingsA9", -309))
          .then(500ms),

      // Into the oven. The glove comes to the hand by itself whenever the door must move.
      step("funXX44").prompt(30, "hitZx29").tap(setFrame("ovenX", 2)),
      step("funXX45").carry(509).stroke(8, doorTo(4)).then(500ms),
      step("funXX46").prompt(31, "hitZx30").carry(510, hide("thingsA9"))
          .dropOn(32, "hitZx31", setFrame("ovenX", 5))
          .onMiss(show("thingsA9")).then(500ms),
      step("funXX47").carry(509).stroke(9, doorTo(6)).then(500ms),

      // On, wait, off.
      step("funXX48").prompt(33, "hitZx32").tap(setFrame("ovenX", 7)).then(500ms),
      step("funXX49").arranges(setFrame("timerX", 2), zoomIn("timerX")),
      step("funXX50").arranges(zoomOut("timerX"))
          .prompt(34, "hitZx33").tap(setFrame("ovenX", 8)).then(500ms),

      // Out onto the cooling rack, which shows its own arrow.
      step("funXX51").carry(509).stroke(10, doorTo(9)).then(500ms),
      step("funXX52").prompt(35, "hitZx34").carry(511, setFrame("ovenX", 10), setFrame("thingsA10", 2))
          .dropOn(1, "thingsA10", setFrame("thingsA10", 3))
          .onMiss(setFrame("ovenX", 9), setFrame("thingsA10", 1)).then(500ms),
      step("funXX53").carry(509).stroke(11, doorTo(11)),
  };
}
// clang-format on

}  // namespace tovila::cooking::strawberry_trifle
