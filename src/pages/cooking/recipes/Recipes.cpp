/*
 * Gathers the recipes into one list, built afresh on each call.
 */
#include "pages/cooking/recipes/Recipes.h"

namespace tovila::cooking {

std::vector<Recipe> allRecipes() {
  return {ringDoughnuts(), layerCake(), cheesecake(), brownie(), trifle(), iceCreamCake()};
}

}  // namespace tovila::cooking
