/*
 * Ties page names to restaurant games; recipes go by reference, so they must outlive the screens.
 */
#include "restaurant/RestaurantScreens.h"

#include "restaurant/RestaurantGame.h"
#include "restaurant/recipes/Recipes.h"

namespace tovila {

ScreenTable restaurantScreens() {
  return {
      {"page21", screenOf<RestaurantGame>(std::cref(cakePops()))},
      {"page22", screenOf<RestaurantGame>(std::cref(lemonPie()))},
  };
}

}  // namespace tovila
