/*
 * Puts the nine doughnut stations into one recipe, with the clips they play on and the positions
 * they start from.
 */
#include "pages/recipes/doughnuts/Doughnuts.h"

#include "pages/recipes/Recipes.h"

namespace tovila::cooking {

Recipe ringDoughnuts() {
  using namespace doughnuts;
  // The intro waits 400ms and goes to funH1, so eggsAndSugar() has to keep a step of that name.
  // That step also slides Model1 in from the -800 set here.
  return {
      .clip = "doughnuts/cooking:screen",
      .carried = "doughnuts/cooking-carried:carried",
      .parts = {.cook = "Model1",
                .bubble = "drmMc3",
                .props = "thingsMc1",
                .hints = "arrMc1",
                .strokes = "dragarr2",
                .traces = "line1",
                .panel = "finaltxtt1",
                .next = "nextBtn04",
                .replay = "replay2",
                .menu = "menuBut5",
                .moreGames = "moregames1"},
      .entry = {setX("Model1", -800), setX("replay2", 1700)},
      .intro = {400ms, "funH1"},
      .steps = chain({eggsAndSugar(), flour(), butter(), liquids(), kneading(), cutting(), frying(),
                      glaze(), coating()}),
  };
}

}  // namespace tovila::cooking
