/*
 * Builds the stations that fill the blue bowl with flour through a sieve, butter cut on a board,
 * and two rounds of three liquids. Each function returns steps for ringDoughnuts() to chain in
 * this order. The bowl's labels run on from one station to the next, a11 to a15, a16, then a17 to
 * a22, so moving a station would put them out of sequence. A step that names no successor has only
 * its place in the list to say what follows.
 */
#include "pages/recipes/Stations.h"
#include "pages/recipes/doughnuts/Doughnuts.h"

namespace tovila::cooking::doughnuts {

// clang-format off
Steps flour() {
  // Only a miss shows the sieve's own clip again; after a hit it stays hidden and the bowl's label
  // a11 takes over. Filling aims at the same area, hitMs3, but under number 21 instead of 4. The
  // last step names no successor, so butter() has to come straight after in the chain.
  return {
      step("funH34").arranges(scene(9), slideIn("itemMs10", 430)).then(760ms),
      step("funH35").arranges(slideIn("itemMs11", -340)).then(760ms),

      // The sieve goes over the bowl, is filled, and is shaken three times.
      step("funH36").prompt(19, "hitMs18").carry(124, hide("itemMs11"))
          .dropOn(4, "hitMs3", setFrame(kBowl, "a11"))
          .onMiss(show("itemMs11")).then(400ms),
      step("funH37").prompt(20, "hitMs19").carry(125, setFrame("itemMs10", 2))
          .dropOn(21, "hitMs3", setFrame(kBowl, "a12"))
          .onMiss(setFrame("itemMs10", 1)).then(400ms),
      step("funH38").carry(27).stroke(8, sound(rollsound), play(kBowl, "a13")),
      step("funH39").carry(27).stroke(9, sound(rollsound), play(kBowl, "a14")),
      step("funH40").carry(27).stroke(10, sound(rollsound), play(kBowl, "a15")),
  };
}

Steps butter() {
  // The three runs are joined by name: funB124 leads to funB125, the first name given to
  // cutButter(), whose then is funB132, the start of the last run. The bowl glides to x 455 to
  // make room and back to 62 afterwards, in 300ms of a 700ms wait. itemMs3 returns to -307, its
  // place in eggsAndSugar(), which left it at -700.
  return chain({
      // The bowl makes room for the board.
      {step("funB124").arranges(scene(22), glide("itemMs1", {.x = 455, .y = -57}),
                                appear("itemMz37")).then(700ms, "funB125")},
      cutButter({.steps = {"funB125", "funB126", "funB127", "funB128", "funB129", "funB130",
                           "funB131"},
                 .then = "funB132", .unwrapping = 760ms, .firstArrow = 17}),
      {step("funB132").does(show("itemMz35"), moveTo("itemMz37", 440), moveTo("itemMz36", -1200),
                            moveTo("itemMz35", 1700), glide("itemMs1", {.x = 62, .y = -9}, 300ms))
           .then(700ms),

       // The pieces go into the bowl.
       step("funH42").arranges(scene(10), slide("itemMs12", 450)).then(760ms),
       step("funH43").arranges(slide("itemMs3", -307)).then(760ms),
       step("funH45").does(show("itemMs3")).prompt(23, "hitMs22").carry(126, setFrame("itemMs12", 2))
           .dropOn(4, "hitMs3", play(kBowl, "a16")).onMiss(setFrame("itemMs12", 1)),
       step("funH46").arranges(show("itemMs12"), moveTo("itemMs12", 1700), moveTo("itemMs3", -700))
           .then(600ms, "funH47")},
  });
}

Steps liquids() {
  // Carrying hides a bottle and a hit leaves it hidden, so the next step opens with used() to
  // bring it back on frame 2: itemMs13 is poured in funH50 and returns in funH51. After the last
  // pour of a round the clearing step does this, before it moves the bottle off. Milk, itemMs16,
  // is the one good without an uncapping tap.
  return {
      step("funH47").arranges(scene(11), slideIn("itemMs14", 392)).then(760ms),
      step("funH48").arranges(slideIn("itemMs15", 561)).then(760ms),
      step("funH49").arranges(slideIn("itemMs13", -332)).then(760ms),

      // Water, vanilla and orange juice: each is uncapped, then poured.
      step("funH499").prompt(68, "hitMc67").tap(play("itemMs13/a1")),
      step("funH50").prompt(24, "hitMs23").carry(127, hide("itemMs13"))
          .dropOn(4, "hitMs3", play(kBowl, "a17")).onMiss(show("itemMs13")),
      step("funH51").does(used("itemMs13")).prompt(69, "hitMc68").tap(play("itemMs14/a1")),
      step("funH511").prompt(25, "hitMs24").carry(128, hide("itemMs14"))
          .dropOn(4, "hitMs3", play(kBowl, "a18")).onMiss(show("itemMs14")),
      step("funH52").does(used("itemMs14")).prompt(70, "hitMc69").tap(play("itemMs15/a1")),
      step("funH522").prompt(26, "hitMs25").carry(129, hide("itemMs15"))
          .dropOn(4, "hitMs3", play(kBowl, "a19")).onMiss(show("itemMs15")),
      step("funH53").arranges(used("itemMs15"), moveTo("itemMs14", 1600), moveTo("itemMs15", 1600),
                              moveTo("itemMs13", -900)).then(700ms),

      step("funH54").arranges(scene(12), slideIn("itemMs17", 372)).then(760ms),
      step("funH55").arranges(slideIn("itemMs18", 548)).then(760ms),
      step("funH56").arranges(slideIn("itemMs16", -322)).then(760ms),

      // Cream, milk and maple syrup.
      step("funH577").prompt(71, "hitMc70").tap(play("itemMs17/a1")),
      step("funH57").prompt(27, "hitMs26").carry(130, hide("itemMs17"))
          .dropOn(4, "hitMs3", play(kBowl, "a20")).onMiss(show("itemMs17")),
      step("funH58").does(used("itemMs17")).prompt(28, "hitMs27").carry(131, hide("itemMs16"))
          .dropOn(4, "hitMs3", play(kBowl, "a21")).onMiss(show("itemMs16")),
      step("funH59").does(used("itemMs16")).prompt(72, "hitMc71").tap(play("itemMs18/a1")),
      step("funH599").prompt(29, "hitMs28").carry(132, hide("itemMs18"))
          .dropOn(4, "hitMs3", play(kBowl, "a22")).onMiss(show("itemMs18")),
      step("funH60").arranges(used("itemMs18"), moveTo("itemMs17", 1600), moveTo("itemMs18", 1600),
                              moveTo("itemMs16", -1760)).then(800ms, "funH61"),
  };
}
// clang-format on

}  // namespace tovila::cooking::doughnuts
