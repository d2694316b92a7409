// The stations of the strawberry trifle, in the order of play.
#pragma once

#include "pages/recipes/Stations.h"

namespace tovila::cooking::strawberry_trifle {

// The tool rack, and the frames that show which of its tools is in use.
inline constexpr const char* kRack = "stickPanelM";
enum RackFrame { kAllHanging = 1, kKnifeOut, kScissorsOut, kMixerOut, kLayerPlan = 6 };

inline Act rack(RackFrame frame) { return setFrame(kRack, frame); }
inline Tool scissors() { return {504, rack(kScissorsOut), {rack(kAllHanging)}, clicksound}; }

Steps custard();
Steps setting();
Steps strawberries();
Steps batter();
Steps baking();
Steps layers();

}  // namespace tovila::cooking::strawberry_trifle
