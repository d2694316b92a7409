/*
 * Describes the brownie's decoration screen and its result screen as plain data. Both use the dish
 * clip "plateMcc", so a renamed dish has to be changed in both tables.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {

DecorationTable brownieDecoration() {
  // The numbers rise by six from 234 to 264, but the seventh row has 380, so they cannot be worked
  // out from a row's place. Only the first and sixth rows give a last value.
  const DecorationSide side{
      .bar = "iconMcc",
      .barEntry = -700,
      .barStrip = {"Mk1", "Nsss1", "bsss1"},
      .panel = "subiconMcc",
      .panelEntryX = 1600,
      .close = "clsbtn5",
      .clear = "clrbtn5",
      .categories = {
          {"butN1", {"Mk1", "Ns1", "bs1"}, "aaa", 234, "deco1", 6},  // scoop
          {"butN2", {"Mk2", "Ns2", "bs2"}, "aab", 240, "deco2"},     // sauce
          {"butN3", {"Mk3", "Ns3", "bs3"}, "aac", 246, "deco3"},     // fruit
          {"butN4", {"Mk4", "Ns4", "bs4"}, "aad", 252, "deco4"},     // topper
          {"butN5", {"Mk5", "Ns5", "bs5"}, "aae", 258, "deco5"},     // sweets
          {"butN6", {"Mk6", "Ns6", "bs6"}, "aaf", 264, "deco6", 1},  // plate
          {"butN7", {"Mk7", "Ns7", "bs7"}, "aafn", 380, "deco7"},    // sprinkles
      }};
  return {.dessert = "brownie",
          .guide = "ModelE3",
          .guideEntryX = -1000,
          .guideX = 305,
          .dish = "plateMcc",
          .moreGames = "moregames22",
          .menu = "menuBut7",
          .show = "showbut7",
          .sides = {side}};
}

ResultTable brownieResult() {
  // The dessert also forms the clip name, here "brownie/decoration:result". Picture, print and
  // save are left out and stay empty, as this screen lacks those buttons.
  return {.dessert = "brownie",
          .dish = "plateMcc",
          .caption = "finaltextS7",
          .menu = "otherbtn7",
          .replay = {"replayBut7"},
          .moreGames = {"moregames7", Compass::Right}};
}

}  // namespace tovila
