/*
 * Sets up the doughnuts' grocery round: a shop table wrapped with a shopping list, its button, a
 * cupboard and an animation for wrong choices.
 */
#include "pages/recipes/Recipes.h"

namespace tovila {

ListShop doughnutsShop() {
  // The single shelf entry, toolS with 21, goes with nine wanted names, toolS1 to toolS9. The
  // praise marks stop at 8, one short of the full list.
  return {.shop = {.clip = "shop/grocery:doughnuts",
                   .shelves = {{"toolS", 21}},
                   .firstDragFrame = 173,
                   .wanted = {"toolS1", "toolS2", "toolS3", "toolS4", "toolS5", "toolS6", "toolS7",
                              "toolS8", "toolS9"},
                   .praiseAt = {2, 4, 6, 8},
                   .guide = "ModelMc1",
                   .bubble = "drmMc1",
                   .finalBubble = "drmMc11",
                   .container = "basketMc1",
                   .pictures = "things",
                   .menuButton = "menuBut4",
                   .moreGames = "moregames"},
          .list = "ingredientsClip1",
          .listButton = "clipMc1",
          .cupboard = "glassMc1",
          .wrongAnim = "wrongAnim1",
          .basketY = 496};
}

}  // namespace tovila
