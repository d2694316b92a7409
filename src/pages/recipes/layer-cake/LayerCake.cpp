/*
 * Puts the layer cake's cooking screen together as one Recipe value: the clip names, the names of
 * its parts, the opening state and eight stations chained in the order of play.
 */
#include "pages/recipes/layer-cake/LayerCake.h"

#include "pages/recipes/Recipes.h"

namespace tovila::cooking {

Recipe layerCake() {
  using namespace layer_cake;
  // The intro names funRR1 as the step it leads to, so that name has to match a step in the
  // chained stations.
  return {
      .clip = "layer-cake/cooking:screen",
      .carried = "layer-cake/cooking-carried:carried",
      .parts = {.cook = "Mod",
                .bubble = "drmMc2",
                .props = "thingsMc",
                .hints = "arrMc",
                .strokes = "dragarr1",
                .traces = "line",
                .panel = "finaltxtt",
                .next = "nextBtn02",
                .replay = "replay1",
                .menu = "menuBut2",
                .moreGames = "moregames1"},
      .traceForgetsPress = true,
      .entry = {setX("Mod", -1700), hide("moveMc")},
      .intro = {300ms, "funRR1"},
      .steps = chain({strawberries(), butter(), creaming(), strawberryMilk(), batter(), tins(),
                      baking(), cream()}),
  };
}

}  // namespace tovila::cooking
