// Finds what a restaurant's stage table names and its clip lacks, without playing it.
#pragma once

#include "engine/Faults.h"
#include "engine/art/Library.h"
#include "restaurant/StageTable.h"

namespace tovila {

void checkRestaurant(const RestaurantRecipe& recipe, Library& library, Faults& faults);

}  // namespace tovila
