#include "pages/decoration/DecorationTable.h"

namespace tovila {
namespace {

// A category's row: button, {strip, next, back}, items, first drag frame, layer, start frame.

DecorationTable doughnuts() {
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
  return {.label = "page4",
          .dessert = "doughnuts",
          .result = "finalPage1",
          .guide = "Model",
          .guideEntryX = -700,
          .guideX = 450,
          .dish = "plateMc",
          .moreGames = "moregames2",
          .menu = "menuBut6",
          .show = "showbut1",
          .sides = {side}};
}

DecorationTable layerCake() {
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
  return {.label = "page2",
          .dessert = "layer-cake",
          .result = "finalPage",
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

}  // namespace

const std::vector<DecorationTable>& decorationTables() {
  static const std::vector<DecorationTable> kTables = {
      doughnuts(),
      layerCake(),
  };
  return kTables;
}

}  // namespace tovila
