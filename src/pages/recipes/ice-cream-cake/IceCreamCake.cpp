/*
 * Puts the ice-cream cake recipe together from its clip names, its starting positions and five
 * step lists chained in the order of play.
 */
#include "pages/recipes/ice-cream-cake/IceCreamCake.h"

#include "pages/recipes/Recipes.h"

namespace tovila::cooking {

Recipe iceCreamCake() {
  using namespace ice_cream_cake;
  // The intro names funYY1, the first step of sauce(), so the two must stay in agreement. The
  // entry acts set clips where later steps expect them: finaltxtX1 waits at 1500 until the last
  // step of serving() slides it to 1016.
  return {
      .clip = "ice-cream-cake/cooking:screen",
      .carried = "ice-cream-cake/cooking-carried:carried",
      .parts = {.cook = "ModelW3",
                .bubble = "drmMcx2",
                .props = "thingsMw",
                .hints = "arrMz",
                .strokes = "dragarrX2",
                .traces = "lineMq",
                .panel = "finaltxtX1",
                .next = "nextBtnX1",
                .menu = "menuButM4",
                .moreGames = "moregames02"},
      .praiseEvery = 3,
      .cookCheers = false,
      .entry = {setX(kRack, -700), setX("ModelW3", -700), setX("hintQ", -900), show("finaltxtX1"),
                setX("finaltxtX1", 1500)},
      .intro = {500ms, "funYY1"},
      .steps = chain({sauce(), mousse(), layers(), freezing(), serving()}),
  };
}

}  // namespace tovila::cooking
