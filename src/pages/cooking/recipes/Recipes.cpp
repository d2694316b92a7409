#include "pages/cooking/recipes/Recipes.h"

namespace tovila::cooking {

std::vector<Recipe> allRecipes() {
  return {
      layerCake(),
  };
}

}  // namespace tovila::cooking
