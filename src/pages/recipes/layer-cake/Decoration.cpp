/*
 * Supplies the data for decorating the finished layer cake and for showing the result. Both tables
 * carry the same dessert name, but the cake sits at a different path in each.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {

DecorationTable layerCakeDecoration() {
  // The fourth value of a category climbs by six, from 47 here to 77 for the last one on the
  // right, so the numbering runs on across both sides.
  const DecorationSide left{
      .bar = "iconMc1",
      .barEntry = -500,
      .panel = "subiconMc1",
      .panelEntryX = -500,
      .edge = Compass::Left,
      .close = "clsbtn",
      .clear = "clrbtn",
      .categories = {
          {"butMc1", {"Mk1", "Noo1", "boo1"}, "a", 47, "deco1", 1},  // frosting
          {"butMc2", {"Mk2", "Noo2", "boo2"}, "b", 53, "deco2"},     // round the side
          {"butMc3", {"Mk3", "Noo3", "boo3"}, "c", 59, "deco3"},     // piped rim
      }};
  // No edge is given here, so the side keeps the default of DecorationSide. Its bar and panel
  // enter from large positive positions, where those of the left side start at -500.
  const DecorationSide right{
      .bar = "iconMc2",
      .barEntry = 1800,
      .panel = "subiconMc2",
      .panelEntryX = 2700,
      .close = "clsbtn1",
      .clear = "clrbtn1",
      .categories = {
          {"butSc1", {"Mk4", "Noo4", "boo4"}, "d", 65, "deco4"},  // fruit
          {"butSc2", {"Mk5", "Noo5", "boo5"}, "e", 71, "deco5"},  // sweets round the foot
          {"butSc3", {"Mk6", "Noo6", "boo6"}, "f", 77, "deco6"},  // topper
      }};
  return {.dessert = "layer-cake",
          .guide = "ModelE",
          .guideEntryX = -1500,
          .guideX = 453,
          .dish = "cakeMc/cakeMc1",
          .moreGames = "moregames2",
          .menu = "menuBut3",
          .show = "showbut",
          .clearFlashes = true,
          .sides = {left, right}};
}

ResultTable layerCakeResult() {
  using enum Compass;
  // The dish path lies inside bgMc, the clip named as the picture, so the decorated cake is part
  // of it.
  return {.dessert = "layer-cake",
          .dish = "bgMc/cakeMc/cakeMc1",
          .caption = "finaltextS",
          .menu = "otherbtn1",
          .replay = {"replayBut", Right},
          .moreGames = {"moregames4", Left},
          .picture = "bgMc",
          .print = {"printBut", Right},
          .save = {"saveBut", Left}};
}

}  // namespace tovila
