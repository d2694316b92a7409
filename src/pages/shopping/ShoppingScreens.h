// The shops of recipes 1 to 6.
#pragma once

#include "shell/Screen.h"

namespace tovila {

ScreenTable shoppingScreens();

}  // namespace tovila
