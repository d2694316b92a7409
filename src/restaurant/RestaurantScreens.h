// The screens of the restaurant games.
#pragma once

#include "shell/Screen.h"

namespace tovila {

ScreenTable restaurantScreens();

}  // namespace tovila
