/*
 * Describes the shopping trip for the ice-cream cake as plain data: what is on the shelf, what is
 * wanted and where the clips stand.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {

TrolleyShop iceCreamCakeShop() {
  // The wanted names are the shelf prefix "thic" plus a number, which has to lie within the 17
  // items of that shelf.
  return {.shop = {.clip = "shop/supermarket:ice-cream-cake",
                   .shelves = {{"thic", 17}},
                   .firstDragFrame = 551,
                   .wanted = {"thic14", "thic8", "thic4", "thic9", "thic16", "thic13"},
                   .praiseAt = {2, 4},
                   .guide = "ModelF2",
                   .bubble = "dreamV3",
                   .finalBubble = "dreamV4",
                   .container = "trollyMz2",
                   .pictures = "itms",
                   .menuButton = "menuButM6",
                   .moreGames = "moregames03"},
          .checklist = "checklistMc1",
          .rows = "ttm",
          .guideX = 105,
          .checklistY = 792,
          .finishEndsPraise = true};
}

}  // namespace tovila
