// Finds what a recipe's table names and its clips lack, and the calls of its clips that name no
// step, without playing it.
#pragma once

#include "engine/Faults.h"
#include "engine/art/Library.h"
#include "pages/cooking/Recipe.h"

namespace tovila::cooking {

void checkRecipe(const Recipe& recipe, Library& library, Faults& faults);

}  // namespace tovila::cooking
