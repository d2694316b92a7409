// Shops as a child who cannot read does: by finding on the shelves what the list or the bubble
// shows.
#pragma once

#include "playthrough/Route.h"

namespace tovila {

void playShop(Player& player);

}  // namespace tovila
