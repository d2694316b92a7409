// The stage tables of the restaurant games.
#pragma once

#include "restaurant/StageTable.h"

namespace tovila {

const RestaurantRecipe& cakePops();
const RestaurantRecipe& lemonPie();

}  // namespace tovila
