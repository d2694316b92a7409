// The six recipes that are cooked on a `CookingPage`. Each has its tables in a folder beside this.
#pragma once

#include "pages/cooking/Recipe.h"

namespace tovila::cooking {

Recipe ringDoughnuts();
Recipe layerCake();
Recipe brownie();
Recipe iceCreamCake();
Recipe trifle();
Recipe cheesecake();

std::vector<Recipe> allRecipes();

}  // namespace tovila::cooking
