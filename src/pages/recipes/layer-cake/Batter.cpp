/*
 * Mixes the batter in one bowl, a scene at a time: two ingredients slide in, are poured, and slide
 * out again. The packet of chocolate chips has to be cut open first, so that part comes from the
 * shared snipAndPour and is chained between two hand-written lists. After the mixer has beaten it,
 * the bowl is itself picked up and emptied into itemMz28. A clip hidden by carry is shown again by
 * onMiss after a miss, and by putBack in a later step after a good drop.
 */
#include "pages/recipes/Stations.h"
#include "pages/recipes/layer-cake/LayerCake.h"

namespace tovila::cooking::layer_cake {

// clang-format off
Steps batter() {
  // The labels a1 to a7 are the pours in order, a8 is the still frame with the mixer in the bowl,
  // and a9 plays while the mixer is traced. For the final pour the bowl is hidden as the thing
  // carried; funB866 then puts it back on frame 1, emptied, before it slides off.
  const std::string bowl = "itemMz18";
  // A second pair of scissors.
  const Tool scissors{14, hide("itemMz26"), {putBack("itemMz26")}, rollsound};
  // The three parts are tied together by step names: funB76 names funB77, snipAndPour is given
  // funB77 and funB78 for its own steps, and the last part starts at funB79. The snipped packet
  // fits the numbering around it, with 34 coming between the carries 33 and 35. It is poured on
  // the same target as the other ingredients, 38 with hitMc37. Its clip is put back by funB79,
  // just as the hand-written pours leave theirs to a following step.
  return chain({
       // Yoghurt and flour.
      {step("funB59").arranges(scene(11), appear(bowl)).then(700ms),
       step("funB60").arranges(slideIn("itemMz20", 457)).then(700ms),
       step("funB61").arranges(slideIn("itemMz19", -342)).then(700ms),
       step("funB62").prompt(36, "hitMc35").carry(28, setFrame("itemMz19", 2))
           .dropOn(38, "hitMc37", play(bowl, "a1")).onMiss(setFrame("itemMz19", 1)),
       step("funB63").prompt(37, "hitMc36").carry(29, hide("itemMz20"))
           .dropOn(38, "hitMc37", play(bowl, "a2")).onMiss(show("itemMz20")),
       step("funB64").arranges(putBack("itemMz20"), moveTo("itemMz20", 1600),
                               moveTo("itemMz19", -1700)).then(700ms),

       // Baking powder and oil.
       step("funB65").arranges(scene(12), slideIn("itemMz22", -651)).then(700ms),
       step("funB66").arranges(slideIn("itemMz21", 461)).then(700ms),
       step("funB67").prompt(39, "hitMc38").carry(30, hide("itemMz22"))
           .dropOn(38, "hitMc37", play(bowl, "a3")).onMiss(show("itemMz22")),
       step("funB68").does(putBack("itemMz22")).prompt(40, "hitMc39").carry(31, hide("itemMz21"))
           .dropOn(38, "hitMc37", play(bowl, "a4")).onMiss(show("itemMz21")),
       step("funB69").arranges(putBack("itemMz21"), moveTo("itemMz21", 1600),
                               moveTo("itemMz22", -1700)).then(700ms),

       // Vanilla, once its cap is off, and the strawberry milk.
       step("funB70").arranges(scene(13), slideIn("itemMz24", -351)).then(700ms),
       step("funB71").arranges(slideIn("itemMz23", 440)).then(700ms),
       step("funB711").prompt(63, "hitMc62").tap(play("itemMz23/a1")),
       step("funB72").prompt(41, "hitMc40").carry(32, hide("itemMz23"))
           .dropOn(38, "hitMc37", play(bowl, "a5")).onMiss(show("itemMz23")),
       step("funB73").does(putBack("itemMz23"), setFrame("itemMz23", 2))
           .prompt(42, "hitMc41").carry(33, hide("itemMz24"))
           .dropOn(38, "hitMc37", play(bowl, "a6")).onMiss(show("itemMz24")),
       step("funB74").arranges(putBack("itemMz24"), setFrame("itemMz24", 2),
                               moveTo("itemMz23", 1600), moveTo("itemMz24", -1000))
           .then(700ms),

       // Chocolate chips.
       step("funB75").arranges(scene(14), slideIn("itemMz26", -314)).then(700ms),
       step("funB76").arranges(slideIn("itemMz25", 199)).then(700ms, "funB77")},
      snipAndPour(scissors, {"funB77", "funB78", {43, "hitMc42"}, 10, play("itemMz25"),
                             {44, "hitMc43"}, "itemMz25", 34, {38, "hitMc37"}, play(bowl, "a7")}),
      {step("funB79").arranges(putBack("itemMz25"), moveTo("itemMz26", -1600),
                               moveTo("itemMz25", 2700), moveTo(bowl, 120)).then(700ms),

       // The mixer beats it to a pink batter.
       step("funB80").arranges(scene(15), slideIn("itemMz27", -216)).then(700ms),
       step("funB81").prompt(45, "hitMc44").carry(35, hide("itemMz27"))
           .dropOn(46, "hitMc45", setFrame(bowl, "a8"))
           .onMiss(show("itemMz27")).then(700ms),
       step("funB82").carry(27).trace(4, play(bowl, "a9")),
       step("funB833").does(putBack("itemMz27")),
       step("funB83").does(moveTo("itemMz27", -900)).then(700ms),

       // The batter is folded into the creamed butter.
       step("funB84").arranges(scene(16), slideIn("itemMz28", -267)).then(700ms),
       step("funB85").prompt(47, "hitMc46").carry(36, hide(bowl))
           .dropOn(48, "hitMc47", play("itemMz28/aa")).onMiss(show(bowl)),
       step("funB866").does(putBack(bowl), setFrame(bowl, 1)),
       step("funB86").arranges(moveTo(bowl, 1800), moveTo("itemMz28", -1200)).then(700ms, "funB87")},
  });
}
// clang-format on

}  // namespace tovila::cooking::layer_cake
