/*
 * Takes the batter from the bowl to a finished, creamed cake. The three lists are joined by name:
 * tins() ends on funB99, the first step of baking(), which ends on funB108, the first step of
 * cream(). The tray itemMz30 passes from the first list to the second, and the rack itemMz32 and
 * the oven frame from the second to the third.
 */
#include "pages/recipes/layer-cake/LayerCake.h"

namespace tovila::cooking::layer_cake {

// clang-format off
Steps tins() {
  // The ladle is picked up once and stays in hand, so only the first of the six drops has a
  // prompt. Drops alternate between the bowl, with the same target 50 for every scoop, and a tin
  // with its own target: 51, 52, then 53. The ladle's own clip stays hidden until the last step
  // shows it again.
  return {
      step("funB87").arranges(scene(17), slideIn("itemMz29", 120)).then(700ms),
      step("funB88").arranges(slideIn("itemMz30", -228)).then(700ms),
      step("funB89").arranges(slideIn("itemMz31", 294)).then(700ms),

      // Three times the ladle scoops from the bowl and fills a tin.
      step("funB90").prompt(49, "hitMc48").carry(37, hide("itemMz31"))
          .dropOn(50, "hitMc49", play("itemMz29", "a1")),
      step("funB91").carry(38).dropOn(51, "hitMc50", play("itemMz30", "a1")),
      step("funB92").carry(39).dropOn(50, "hitMc49", play("itemMz29", "a2")),
      step("funB93").carry(40).dropOn(52, "hitMc51", play("itemMz30", "a2")),
      step("funB94").carry(41).dropOn(50, "hitMc49", play("itemMz29", "a3")),
      step("funB95").carry(42).dropOn(53, "hitMc52", play("itemMz30", "a3")),
      step("funB96").arranges(show("itemMz31"), moveTo("itemMz29", 2700), moveTo("itemMz31", 2700))
          .then(600ms, "funB99"),
  };
}

Steps baking() {
  // Opening and closing sound the same; only the frame differs. It depends on what is inside as
  // well: 3 opens the empty oven and 5 shuts it on the tray, 8 opens it on the baked sponges and 2
  // shuts it empty.
  const auto door = [](int frame) {
    return all({sound(rollsound), sound(doorsound), setFrame("ovenMc", frame)});
  };
  // Taking the sponges out changes two clips at once, so a miss has to set both back: the oven
  // from 9 to 8, which shows them inside again, and itemMz32 from 2 to 3. A good drop sets
  // itemMz32 to 1 and leaves the oven on 9 until the door is shut.
  return {
      // The oven comes; its door opens, the tray goes in and the door shuts.
      step("funB99").does(setX("itemMz30", -240), play("ovenMc/aa1")),
      step("funB100").carry(197).stroke(11, door(3)).idleTool().then(700ms),
      step("funB101").prompt(54, "hitMc53").carry(43, hide("itemMz30"))
          .dropOn(55, "hitMc54", setFrame("ovenMc", 4))
          .onMiss(show("itemMz30")).then(700ms),
      step("funB102").carry(197).stroke(12, door(5)).idleTool().then(700ms),

      // On, and off again once the sponges have risen.
      step("funB103").prompt(56, "hitMc55").tap(setFrame("ovenMc", 6)),
      step("funB104").does(setFrame("ovenMc", 11))
          .prompt(57, "hitMc56").tap(setFrame("ovenMc", 7)).then(700ms),

      // The sponges come out onto the cooling rack.
      step("funB105").carry(197).stroke(13, door(8)).idleTool().then(700ms),
      step("funB106").prompt(58, "hitMc57").carry(44, setFrame("ovenMc", 9), setFrame("itemMz32", 2))
          .dropOn(1, "itemMz32", setFrame("itemMz32", 1))
          .onMiss(setFrame("ovenMc", 8), setFrame("itemMz32", 3)).then(300ms),
      step("funB107").carry(197).stroke(14, door(2)).then(700ms, "funB108"),
  };
}

// While the cream is being spread, moveMc stands in for the hidden itemMz34, so the step after the
// rub must hide the one and show the other, besides parking the tool and resetting the hint to 1.
// The last step runs the finale and names no successor, which ends the recipe.
Steps cream() {
  return {
      // The sponges are stacked on the cake stand.
      step("funB108").arranges(setFrame("ovenMc", 10), scene(18), slideIn("itemMz33", 213))
          .then(600ms),
      step("funB109").prompt(59, "hitMc58")
          .carry(45, setFrame("itemMz32", 4), setFrame("itemMz33", 2))
          .dropOn(1, "itemMz33", setFrame("itemMz33", 3))
          .onMiss(setFrame("itemMz33", 1), setFrame("itemMz32", 1)).then(600ms),

      // Whipped cream all over.
      step("funB110").arranges(moveTo("itemMz32", -1300), slideIn("itemMz34", -209, 300ms))
          .then(700ms),
      step("funB111").prompt(61, "hitMc60")
          .carry(46, hide("itemMz34"), show("moveMc"), setFrame("moveMc", 2))
          .rub(60, "hitMc59", "itemMz33/decoMc", hint(62)),
      step("funB112").arranges(hint(1), park(), show("itemMz34"), hide("moveMc"),
                               moveTo("itemMz34", -1300), moveTo("itemMz33", 70))
          .then(400ms),
      step("funB113").does(finale(100ms)),
  };
}
// clang-format on

}  // namespace tovila::cooking::layer_cake
