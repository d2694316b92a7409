/*
 * Supplies the data for the layer cake's list shop; ListShopping and ShoppingPage do the work with
 * it.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {

ListShop layerCakeShop() {
  // Shelf goods toolM1 to toolM21 take drag frames 152 to 172, since ShoppingPage adds a good's
  // number less one to firstDragFrame: toolM5 is 156.
  return {.shop = {.clip = "shop/grocery:layer-cake",
                   .shelves = {{"toolM", 21}},
                   .firstDragFrame = 152,
                   .wanted = {"toolM1", "toolM2", "toolM3", "toolM4", "toolM5", "toolM6", "toolM7",
                              "toolM8"},
                   .praiseAt = {2, 4, 6},
                   .guide = "ModelMc",
                   .bubble = "drmMc",
                   .finalBubble = "drmMc12",
                   .container = "basketMc",
                   .pictures = "thing",
                   .menuButton = "menuBut1",
                   .moreGames = "moregames"},
          .list = "ingredientsClip",
          .listButton = "clipMc",
          .cupboard = "glassMc",
          .wrongAnim = "wrongAnim",
          .basketY = 485,
          .lateButtons = true};
}

}  // namespace tovila
