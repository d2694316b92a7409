/*
 * Builds the first two stations of the trifle: mixing the custard in a bowl, then pouring it into
 * a tub. Control passes between the lists by step name: custard() ends on funSS22, which opens
 * setting(), and setting() ends on funXX2, which opens strawberries(). The bowl thingsA18 is
 * shared by both stations, so setting() starts with it as custard() left it.
 */
#include "pages/recipes/trifle/Trifle.h"

namespace tovila::cooking::strawberry_trifle {

// clang-format off
Steps custard() {
  // The acts of onMiss undo those of carry, so a missed drop can be tried again from the same
  // picture: funSS4 turns thingsA20 to frame 2 and back to 1. After a hit a hidden prop stays
  // hidden until a later step shows it, as funSS7 does with thingsA19 before funSS8 slides it
  // away. The bowl's labels a1 to a7 follow the order of the ingredients and the mixer, so steps
  // cannot be swapped without looking at the labels.
  return chain({
      {step("funXX1").does(sound(iconsound), slide("ModelW2", 739), slide(kRack, 291))
           .then(800ms),

       // Milk and cream go into the bowl.
       step("funSS1").arranges(scene(6), appear("thingsA18")).then(600ms),
       step("funSS2").arranges(appear("thingsA19")).then(600ms),
       step("funSS3").arranges(appear("thingsA20")).then(600ms),
       step("funSS4").prompt(50, "hitZx49").carry(590, setFrame("thingsA20", 2))
           .dropOn(51, "hitZx50", play("thingsA18", "a1")).onMiss(setFrame("thingsA20", 1)),
       step("funSS5").does(setFrame("thingsA20", 3)).prompt(52, "hitZx51").tap(play("thingsA19/aa")),
       step("funSS6").prompt(53, "hitZx52").carry(591, hide("thingsA19"))
           .dropOn(51, "hitZx50", play("thingsA18", "a2")).onMiss(show("thingsA19")),
       step("funSS7").does(show("thingsA19"), setFrame("thingsA19", 2)).then(600ms),
       step("funSS8").arranges(slide("thingsA20", -900), slide("thingsA19", 1500))
           .then(600ms),

       // Custard powder and sugar follow.
       step("funSS9").arranges(scene(7), appear("thingsA21")).then(600ms),
       step("funSS10").arranges(appear("thingsA22")).then(600ms),
       step("funSS11").prompt(54, "hitZx53").tap(play("thingsA21/aa")),
       step("funSS12").prompt(55, "hitZx54").carry(592, hide("thingsA21"))
           .dropOn(51, "hitZx50", play("thingsA18", "a3")).onMiss(show("thingsA21"))},
      snipAndPour(scissors(), {"funSS13", "funSS14", {56, "hitZx55"}, 12, play("thingsA22/aa"),
                               {57, "hitZx56"}, "thingsA22", 593, {51, "hitZx50"},
                               play("thingsA18", "a4"), {show("thingsA21"), setFrame("thingsA21", 2)}}),
      {step("funSS15").does(show("thingsA22")).then(500ms),
       step("funSS16").arranges(slide("thingsA22", -900), slide("thingsA21", 1500))
           .then(600ms),

       // The mixer goes in, on and off.
       step("funSS17").prompt(58, "hitZx57").carry(594, rack(kMixerOut))
           .dropOn(51, "hitZx50", setFrame("thingsA18", "a5"))
           .onMiss(rack(kAllHanging)).then(500ms),
       step("funSS18").prompt(59, "hitZx58").tap(sound(mixersound), play("thingsA18", "a6")),
       step("funSS19").prompt(60, "hitZx59").tap(silence(watersoundChannel), play("thingsA18", "a7")),
       step("funSS20").does(rack(kAllHanging)).then(500ms),
       step("funSS21").arranges(slide(kRack, -900)).then(500ms, "funSS22")},
  });
}

// The custard is poured into its tub and left to set.
Steps setting() {
  // The bowl returns to frame 1 before it is shown in funSS25, or it would come back looking as
  // the mixer's label a7 left it.
  return {
      step("funSS22").arranges(scene(8), appear("thingsA23")).then(600ms),
      step("funSS23").prompt(61, "hitZx60").tap(play("thingsA23", "a1")),
      step("funSS24").prompt(62, "hitZx61").carry(595, hide("thingsA18"))
          .dropOn(63, "hitZx62", play("thingsA23", "a2")).onMiss(show("thingsA18")),
      step("funSS25").arranges(setFrame("thingsA18", 1), show("thingsA18"),
                               setFrame("timerX", 3), zoomIn("timerX")),
      step("funSS26").arranges(zoomOut("timerX")).then(500ms),
      step("funSS27").arranges(slide("thingsA23", -900), slide("thingsA18", 1300))
          .then(700ms, "funXX2"),
  };
}
// clang-format on

}  // namespace tovila::cooking::strawberry_trifle
