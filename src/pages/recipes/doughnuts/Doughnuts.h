// The stations of the chocolate-glazed doughnuts, in the order of play.
#pragma once

#include "pages/cooking/CookingStep.h"

namespace tovila::cooking::doughnuts {

// What happens inside the big blue bowl.
inline constexpr const char* kBowl = "itemMs1/aa";

// A bottle or jar comes back from the bowl with less in it.
inline Act used(const std::string& good) { return all({putBack(good), setFrame(good, 2)}); }

Steps eggsAndSugar();
Steps flour();
Steps butter();
Steps liquids();
Steps kneading();
Steps cutting();
Steps frying();
Steps glaze();
Steps coating();

}  // namespace tovila::cooking::doughnuts
