// Plays the restaurant games by what they show: the order list, the hint arrow, the hints to hold
// and to stir. It knows neither recipe.
#pragma once

#include "playthrough/Route.h"

namespace tovila {

void playRestaurant(Player& player);

// Waits for the next thing to do in a restaurant, and does it: one press, drop, hold or stir.
void makeRestaurantMove(Player& player);
// The label of the stage that is shown.
std::string restaurantStage(Player& player);

}  // namespace tovila
