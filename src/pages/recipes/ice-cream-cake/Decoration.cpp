/*
 * Describes the ice-cream cake's decorating and result pages as plain data. Decorating has one
 * side with six categories, each with its own layer, and both tables name ModelX1 as the dish.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {
namespace {

// Gives a name to the strip's fourth value, which only the topper sets; the other strips leave it
// at its default.
constexpr bool kLastMoveSilent = true;

}  // namespace

DecorationTable iceCreamCakeDecoration() {
  // Drag frames run from 418 to 448 in steps of six, so a seventh category that keeps the spacing
  // would start at 454.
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
  return {.dessert = "ice-cream-cake",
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

ResultTable iceCreamCakeResult() {
  return {.dessert = "ice-cream-cake",
          .dish = "ModelX1",
          .caption = "finaltextX1",
          .menu = "otherbtnX1",
          .replay = {"replayButX1"},
          .moreGames = {"moregames6", Compass::Right}};
}

}  // namespace tovila
