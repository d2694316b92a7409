/*
 * Puts the trifle's cooking screen together as one Recipe value, with six stations chained in the
 * order of play.
 */
#include "pages/recipes/trifle/Trifle.h"

#include "pages/recipes/Recipes.h"

namespace tovila::cooking {

Recipe trifle() {
  using namespace strawberry_trifle;
  // The entry sets the rack, the cook and the final text off to the sides, because custard()
  // slides the first two in and layers() ends by sliding in the text. The intro's funXX1 is the
  // first step of custard().
  return {
      .clip = "trifle/cooking:screen",
      .carried = "trifle/cooking-carried:carried",
      .parts = {.cook = "ModelW2",
                .bubble = "drmMcx1",
                .props = "thingsMx",
                .hints = "arrMx",
                .strokes = "dragarrX1",
                .panel = "finaltxtX",
                .next = "nextBtnX",
                .menu = "menuButM3",
                .moreGames = "moregames02"},
      .praiseEvery = 4,
      .cookCheers = false,
      .entry = {setX(kRack, -500), setX("ModelW2", -500), setX("finaltxtX", 1600),
                show("finaltxtX")},
      .intro = {500ms, "funXX1"},
      .steps = chain({custard(), setting(), strawberries(), batter(), baking(), layers()}),
  };
}

}  // namespace tovila::cooking
