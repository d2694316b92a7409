// The stations of the strawberry layer cake, in the order of play.
#pragma once

#include "pages/cooking/CookingStep.h"

namespace tovila::cooking::layer_cake {

Steps strawberries();
Steps butter();
Steps creaming();
Steps strawberryMilk();
Steps batter();
Steps tins();
Steps baking();
Steps cream();

}  // namespace tovila::cooking::layer_cake
