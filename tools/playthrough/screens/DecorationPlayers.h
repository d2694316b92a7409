// Plays the decoration and result screens.
#pragma once

#include "playthrough/Route.h"

namespace tovila {

ScreenPlayers decorationPlayers();

}  // namespace tovila
