// The decoration and result screens of the six chain recipes.
#pragma once

#include "shell/Screen.h"

namespace tovila {

ScreenTable decorationScreens();

}  // namespace tovila
