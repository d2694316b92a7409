// The screens round the recipes, and those that pass the player on within them.
#pragma once

#include "shell/RecipeRoute.h"
#include "shell/Screen.h"

namespace tovila {

// `recipes` must outlive the table.
ScreenTable shellScreens(const RecipeRoutes& recipes);

}  // namespace tovila
