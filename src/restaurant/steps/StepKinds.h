// Which class carries out which kind of row of a stage table.
#pragma once

#include "restaurant/Step.h"

namespace tovila {

std::unique_ptr<Step> makeStep(RestaurantStage& stage, const StepRow& row);

}  // namespace tovila
