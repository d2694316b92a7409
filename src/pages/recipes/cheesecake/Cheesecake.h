// The stations of the blueberry cheesecake, in the order of play.
#pragma once

#include "pages/recipes/Stations.h"

namespace tovila::cooking::blueberry_cheesecake {

Steps warming();
Steps blending();
Steps straining();
Steps chilling();
Steps whipping();
Steps cutting();
Steps filling();
Steps setting();

}  // namespace tovila::cooking::blueberry_cheesecake
