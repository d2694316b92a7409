// The screens round the recipes.
#pragma once

#include "shell/Screen.h"

namespace tovila {

ScreenTable shellScreens();

}  // namespace tovila
