// The stations of the mint-chocolate ice-cream cake, in the order of play.
#pragma once

#include "pages/cooking/CookingStep.h"

namespace tovila::cooking::ice_cream_cake {

Steps sauce();
Steps mousse();
Steps layers();
Steps freezing();
Steps serving();

inline constexpr char kRack[] = "stickPanelM1";

// Which hook of the tool rack is empty.
enum class InUse { Nothing = 6, Mixer, Spoon, Knife };
inline Act rack(InUse tool) { return setFrame(kRack, static_cast<int>(tool)); }

}  // namespace tovila::cooking::ice_cream_cake
