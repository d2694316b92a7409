/*
 * Joins the eight cheesecake stations into one recipe and names the clips that it is played with.
 */
#include "pages/recipes/cheesecake/Cheesecake.h"

#include "pages/recipes/Recipes.h"

namespace tovila::cooking {

Recipe cheesecake() {
  using namespace blueberry_cheesecake;
  // The stations hand over by step name, so their order and those names belong together: chilling
  // ends by calling "funBR48", the first step of whipping, which in turn ends with "funBR53", the
  // first of cutting.
  return {
      .clip = "cheesecake/cooking:screen",
      .carried = "cheesecake/cooking-carried:carried",
      .parts = {.cook = "ModelE4",
                .bubble = "drmMc22",
                .props = "thingsMe",
                .hints = "arrMr",
                .strokes = "dragarrM1",
                .traces = "lineM",
                .panel = "finaltxttM",
                .next = "nextBtn055",
                .replay = "replay3",
                .menu = "menuBut033",
                .moreGames = "moregames02"},
      .praiseEvery = 3,
      .entry = {setX("ModelE4", -1000)},
      .intro = {300ms, "funRRR1"},
      .steps = chain({warming(), blending(), straining(), chilling(), whipping(), cutting(),
                      filling(), setting()}),
  };
}

}  // namespace tovila::cooking
