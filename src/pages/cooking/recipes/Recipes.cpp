#include "pages/cooking/recipes/Recipes.h"

namespace tovila::cooking {

std::vector<Recipe> allRecipes() {
  return {
      ringDoughnuts(),
      layerCake(),
      brownie(),
      trifle(),
      cheesecake(),
      ringDoughnuts(), layerCake(), trifle(), cheesecake(), iceCreamCake(),
  };
}

}  // namespace tovila::cooking
