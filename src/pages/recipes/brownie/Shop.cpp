/*
 * Fills in the brownie's market stall: its shelves, the nine things wanted, and the clips around
 * them.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {

ShopTable brownieShop() {
  // Designated initialisers must follow the order in which ShopTable declares its members, so a
  // new entry cannot go just anywhere.
  return {.clip = "shop/market:brownie",
          .shelves = marketStall("Jmm", "Jcc", "Jee", "Jgg", "Jhh", "Jjj"),
          .firstDragFrame = 270,
          .wanted = {"Jt3", "Jd2", "Jr2", "Jb2", "Jk2", "Jf2", "Ja2", "Jmm2", "Jgg2"},
          .praiseAt = {3, 6, 8},
          .guide = "ModelA1",
          .bubble = "drmG3",
          .finalBubble = "drmG4",
          .container = "basketMc1",
          .pictures = "thingE",
          .menuButton = "menuBut15",
          .moreGames = "moregames5"};
}

}  // namespace tovila
