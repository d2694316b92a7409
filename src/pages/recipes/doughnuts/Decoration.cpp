/*
 * Describes the doughnuts' decorating and result pages as plain data. Decorating has a single
 * side, whose five categories each have a layer of their own. The result adds a picture with print
 * and save buttons to the caption, menu, replay and more-games entries.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {

DecorationTable doughnutsDecoration() {
  // Drag frames start at 83 and go up by six a category, so the fifth starts at 107. The bar and
  // the glaze both name Mk1 in their strips, so renaming it touches two places.
  const DecorationSide side{.bar = "iconMc",
                            .barEntry = -700,
                            .barStrip = {"Mk1", "Nooo1", "booo1"},
                            .panel = "subiconMc",
                            .panelEntryX = 1600,
                            .close = "clsbtn2",
                            .clear = "clrbtn2",
                            .categories = {
                                // Glaze has to land on the doughnuts themselves.
                                {.button = "butM1",
                                 .strip = {"Mk1", "No1", "bo1"},
                                 .items = "aa",
                                 .firstDragFrame = 83,
                                 .layer = "deco1",
                                 .startFrame = 6,
                                 .dropsOnLayer = true},
                                {"butM2", {"Mk2", "No2", "bo2"}, "bb", 89, "deco2"},   // drizzle
                                {"butM3", {"Mk3", "No3", "bo3"}, "cc", 95, "deco3"},   // sprinkles
                                {"butM4", {"Mk4", "No4", "bo4"}, "dd", 101, "deco4"},  // fruit
                                {"butM5", {"Mk5", "No5", "bo5"}, "ee", 107, "deco5"},  // topper
                            }};
  return {.dessert = "doughnuts",
          .guide = "Model",
          .guideEntryX = -700,
          .guideX = 450,
          .dish = "plateMc",
          .moreGames = "moregames2",
          .menu = "menuBut6",
          .show = "showbut1",
          .sides = {side}};
}

ResultTable doughnutsResult() {
  using enum Compass;
  // The dish's path runs through bgMc1, which is also given as the picture, so renaming it means
  // changing both entries. Replay gives no side and takes the default.
  return {.dessert = "doughnuts",
          .dish = "bgMc1/plateMc",
          .caption = "finaltextS1",
          .menu = "otherbtn",
          .replay = {"replayBut1"},
          .moreGames = {"moregames4", Right},
          .picture = "bgMc1",
          .print = {"printBut1", Right},
          .save = {"saveBut1", Right}};
}

}  // namespace tovila
