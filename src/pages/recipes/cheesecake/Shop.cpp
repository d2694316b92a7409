/*
 * Fills in the cheesecake's market round from six name prefixes for the stall and eight things to
 * buy.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {

ShopTable cheesecakeShop() {
  // Both praise marks, 3 and 6, fall short of the eight wanted things.
  return {.clip = "shop/market:cheesecake",
          .shelves = marketStall("Jm", "Jc", "Je", "Jg", "Jh", "Jj"),
          .firstDragFrame = 270,
          .wanted = {"Jc2", "Je2", "Jj2", "Jm2", "itemW6", "Jh2", "itemW15", "Jg2"},
          .praiseAt = {3, 6},
          .guide = "ModelA1",
          .bubble = "drmG1",
          .finalBubble = "drmG2",
          .container = "basketMc",
          .pictures = "thingD",
          .menuButton = "menuBut14",
          .moreGames = "moregames3"};
}

}  // namespace tovila
