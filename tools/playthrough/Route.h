// The way through a recipe, screen by screen.
#pragma once

#include "playthrough/Player.h"

namespace tovila {

// For each label, what plays that screen. It returns once the screen has been left.
using ScreenPlayers = std::map<std::string, std::function<void(Player&)>>;

// Plays the screen that is shown.
void playScreen(Player& player);
// From wherever the game is, through the player's recipe and back to the menu.
void playRecipe(Player& player);

}  // namespace tovila
