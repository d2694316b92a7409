/*
 * Holds the data tables for decorating the trifle and for its result; both name the dessert trifle
 * and the dish cupX1, so a renamed dish has to change in both.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {

DecorationTable trifleDecoration() {
  // The number in each category goes up by six, from 454 for cream to 454 + 5 * 6 = 484 for
  // ribbon, so a category has a run of six to itself before the next begins.
  const DecorationSide side{
      .bar = "iconK2",
      .barEntry = -500,
      .barStrip = {"Mw1", "Nww1", "bww1"},
      .panel = "subpanelW1",
      .panelEntryX = 1500,
      .close = "clsbtnw1",
      .clear = "clrbtnw1",
      .categories = {
          {"butQ1", {"Mqq1", "Nsq1", "bsq1"}, "aq", 454, "des1"},  // cream
          {"butQ2", {"Mqq2", "Nsq2", "bsq2"}, "bq", 460, "des2"},  // sauce
          {"butQ3", {"Mqq3", "Nsq3", "bsq3"}, "cq", 466, "des3"},  // sprinkles
          {"butQ4", {"Mqq4", "Nsq4", "bsq4"}, "dq", 472, "des4"},  // fruit
          {"butQ5", {"Mqq5", "Nsq5", "bsq5"}, "eq", 478, "des5"},  // topper
          {"butQ6", {"Mqq6", "Nsq6", "bsq6"}, "fq", 484, "des6"},  // ribbon
      }};
  return {.dessert = "trifle",
          .guide = "ModelW1",
          .guideEntryX = -500,
          .guideX = 436,
          .dish = "cupX1",
          .moreGames = "moregames6",
          .menu = "menuButM2",
          .show = "showbutM2",
          .itemsGrow = true,
          .sides = {side}};
}

ResultTable trifleResult() {
  return {.dessert = "trifle",
          .dish = "cupX1",
          .caption = "finaltextW1",
          .menu = "otherbtnW1",
          .replay = {"replayButW1"},
          .moreGames = {"moregames7", Compass::Right}};
}

}  // namespace tovila
