// Plays the title, the menu and the intro panel.
#pragma once

#include "playthrough/Route.h"

namespace tovila {

ScreenPlayers shellPlayers();

}  // namespace tovila
