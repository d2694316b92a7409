/*
 * Describes the decoration screens as data, with one function for each dessert, and
 * decorationTables() builds them once and hands out the same list. DecorationPage finds its clips
 * by the names given here, so each must match the dessert's artwork. The order of the categories
 * matters too: the first row is frame 1 of its panel, the second frame 2, and so on. Each category
 * takes six frames in a row of the carried clip, starting at its first drag frame.
 */
#include "pages/decoration/DecorationTable.h"

namespace tovila {
namespace {

// Names the bare true that stands fourth in a strip's braces, so that the row which uses it can be
// read.
constexpr bool kLastMoveSilent = true;

// A category's row: button, {strip, next, back}, items, first drag frame, layer, start frame.

DecorationTable doughnuts() {
  // The drag frames run on in sixes: glaze has 83 to 88, so drizzle starts at 89. The glaze starts
  // on frame 6, the same frame that dropping its sixth topping gives, so the doughnuts are glazed
  // from the outset and again after a clear. Mk1 occurs twice without a clash, since one is sought
  // in the bar and the other in the panel.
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
  // The label is the key under which decorationScreens() files the page, and the result is the
  // label that the show button goes to.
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
  // This side has no barStrip. For a bar that does not scroll, DecorationPage looks for the
  // buttons directly in the bar, and flies the bar out while the panel is open. The left edge also
  // picks the lesson in which the hand drags from the left.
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
  // Panel frames start again at 1 on this side: butSc1 opens frame 1 of subiconMc2, although its
  // strip is Mk4. The drag frames carry on from the left side, whose last category ends at 59 + 5
  // = 64.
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
  // The dish is a path to a clip inside another, and the layers are sought under that inner clip.
  // With clearFlashes, a cleared layer gets the same photo effect as one that has just been
  // decorated.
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

DecorationTable cheesecake() {
  // The band's drag frames, 374 to 379, lie apart from the others. That is fine, because each
  // category counts from its own first frame, but no two may overlap. Its place as the fourth row
  // makes it panel frame 4, whatever the 7 in its strip and layer names suggests. The topper has
  // previews, so picking one up shows it on the layer while that is empty.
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
  // Flavour and plate start on frame 1, which is their first topping, so they show a choice from
  // the outset and return to it when cleared. The fruit here is previewed like the topper on the
  // left.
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
  // The order of the sides counts: the first one's scrolling decides which entrance sounds are
  // played for both.
  return {.label = "page7",
          .dessert = "cheesecake",
          .result = "finalPage2",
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

DecorationTable brownie() {
  // Seven categories share one panel, which therefore needs seven frames. Sprinkles take 380 to
  // 385, directly after the cheesecake's band and away from the brownie's other ranges, which end
  // at 264 + 5 = 269. The scoop starts on its sixth topping and the plate on its first.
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
  // The dessert's name is part of two library names: the page opens "brownie/decoration:screen"
  // and fills the carried clip from "brownie/dessert:options".
  return {.label = "page8",
          .dessert = "brownie",
          .result = "finalPage3",
          .guide = "ModelE3",
          .guideEntryX = -1000,
          .guideX = 305,
          .dish = "plateMcc",
          .moreGames = "moregames22",
          .menu = "menuBut7",
          .show = "showbut7",
          .sides = {side}};
}

DecorationTable trifle() {
  // Fruit starts at 472, so its fifth topping is carried as 476, and dropping it sets des4 to
  // frame 476 - 472 + 1 = 5. The last category ends at 489, just short of the 490 at which the
  // trifle's strawberries begin.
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
  // With itemsGrow, pointing at a topping calls the root's itemOverFun() in place of the click
  // sound.
  return {.label = "page15",
          .dessert = "trifle",
          .result = "page16",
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

DecorationTable iceCreamCake() {
  // As the bar comes down, its barEntry is a y and not an x: the bar waits at y = -500 and keeps
  // its own x. The entrance then moves it to the place it had in the artwork.
  const DecorationSide side{
      .bar = "iconK1",
      .barEntry = -500,
      .barComesDown = true,
      .barStrip = {"Mx1", "Nxx1", "bxx1"},
      .panel = "subpanelK1",
      .panelEntryX = 1500,
      .close = "clsbtnx1",
      .clear = "clrbtnx1",
      .categories = {
          {"butX1", {"Mxx1", "Nsx1", "bsx1"}, "ax", 418, "dec1"},                   // mat
          {"butX2", {"Mxx2", "Nsx2", "bsx2", kLastMoveSilent}, "bx", 424, "dec2"},  // topper
          {"butX3", {"Mxx3", "Nsx3", "bsx3"}, "cx", 430, "dec3"},                   // scoop
          {"butX4", {"Mxx4", "Nsx4", "bsx4"}, "dx", 436, "dec4"},                   // sprinkles
          {"butX5", {"Mxx5", "Nsx5", "bsx5"}, "ex", 442, "dec5"},                   // fruit
          {"butX6", {"Mxx6", "Nsx6", "bsx6"}, "fx", 448, "dec6"},                   // sweets
      }};
  // The names of guide and dish differ by a single letter. The layers dec1 to dec6 are sought
  // under the dish, ModelX1, so the two must not be swapped.
  return {.label = "page13",
          .dessert = "ice-cream-cake",
          .result = "page14",
          .guide = "ModelaX1",
          .guideEntryX = -500,
          .guideX = 344,
          .dish = "ModelX1",
          .moreGames = "moregames5",
          .menu = "menuButM1",
          .show = "showbutM1",
          .itemsGrow = true,
          .sides = {side}};
}

}  // namespace

const std::vector<DecorationTable>& decorationTables() {
  // Built on the first call and kept until the program ends. The screens hold addresses inside
  // this list, so it must not be rebuilt, resized or returned as a copy.
  static const std::vector<DecorationTable> kTables = {
      doughnuts(), layerCake(), cheesecake(), brownie(), trifle(), iceCreamCake(),
  };
  return kTables;
}

}  // namespace tovila
