/*
 * Supplies the data for the trifle's trolley shop.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {

TrolleyShop trifleShop() {
  // The order of wanted gives each good its purchase number, so thib10 is 1 and thib2 is 6, while
  // its drag frame follows the shelf: thib10 is 533 + 10 - 1 = 542.
  return {.shop = {.clip = "shop/supermarket:trifle",
                   .shelves = {{"thib", 18}},
                   .firstDragFrame = 533,
                   .wanted = {"thib10", "thib15", "thib16", "thib7", "thib12", "thib2"},
                   .praiseAt = {2, 4},
                   .guide = "ModelF1",
                   .bubble = "dreamV1",
                   .finalBubble = "dreamV2",
                   .container = "trollyMz1",
                   .pictures = "itmz",
                   .menuButton = "menuButM5",
                   .moreGames = "moregames03"},
          .checklist = "checklistMc",
          .rows = "ttr",
          .guideX = 143,
          .checklistY = 830};
}

}  // namespace tovila
