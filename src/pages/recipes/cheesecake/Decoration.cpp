/*
 * Describes the cheesecake's decorating page and its result page as plain data. The decorating
 * table splits seven categories between two sides, each with its own bar, panel and buttons. Both
 * tables repeat the dessert and dish names, so a change to either belongs in both.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {

DecorationTable cheesecakeDecoration() {
  // First drag frames go up by six from 198 to 228 across the two sides, apart from the band,
  // which starts at 374. No two categories share a layer.
  const DecorationSide left{
      .bar = "iconMcc1",
      .barEntry = -500,
      .panel = "subiconMcc1",
      .panelEntryX = -500,
      .edge = Compass::Left,
      .close = "clsbtn3",
      .clear = "clrbtn3",
      .categories = {
          {"butMc1", {"Mk1", "Nss1", "bss1"}, "as", 198, "deco1"},  // sauce
          {"butMc2", {"Mk2", "Nss2", "bss2"}, "am", 204, "deco2"},  // piped cream
          {.button = "butMc3",                                      // topper
           .strip = {"Mk3", "Nss3", "bss3"},
           .items = "aw",
           .firstDragFrame = 210,
           .layer = "deco3",
           .previews = true},
          {"butMc4", {"Mk7", "Nss7", "bss7"}, "aww", 374, "deco7"},  // band
      }};
  // The last two rows end in a 1 that the plain rows on the left leave out. Rows without member
  // names depend on the order of the members, so one inserted before that value would shift it.
  const DecorationSide right{
      .bar = "iconMcc2",
      .barEntry = 1800,
      .panel = "subiconMcc2",
      .panelEntryX = 2700,
      .close = "clsbtn4",
      .clear = "clrbtn4",
      .categories = {
          {.button = "butSc1",  // fruit
           .strip = {"Mk4", "Nss4", "bss4"},
           .items = "aq",
           .firstDragFrame = 216,
           .layer = "deco4",
           .previews = true},
          {"butSc2", {"Mk5", "Nss5", "bss5"}, "ay", 222, "deco5", 1},  // flavour
          {"butSc3", {"Mk6", "Nss6", "bss6"}, "ax", 228, "deco6", 1},  // plate
      }};
  return {.dessert = "cheesecake",
          .guide = "ModelE2",
          .guideEntryX = -1500,
          .guideX = 305,
          .dish = "cakeMk1",
          .moreGames = "moregames22",
          .menu = "menuBut33",
          .show = "showbut4",
          .clearFlashes = true,
          .sides = {left, right}};
}

ResultTable cheesecakeResult() {
  return {.dessert = "cheesecake",
          .dish = "cakeMk1",
          .caption = "finaltextS4",
          .menu = "otherbtn4",
          .replay = {"replayBut4", Compass::Right},
          .moreGames = {"moregames5", Compass::Right}};
}

}  // namespace tovila
