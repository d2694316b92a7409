// What comes in front of the game, and how a player gets past it.
#pragma once

namespace tovila {

class Player;

// Deals with the frontmost one, if there is any.
bool dealWithInterruption(Player& player);

}  // namespace tovila
