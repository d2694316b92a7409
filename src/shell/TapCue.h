// The sign for "tap here": short strokes that spring from a hint arrow's tip each time it comes
// down. Every hint arrow holds them, hidden; a screen shows them while its hint waits for a tap
// rather than for a thing to be picked up and carried.
#pragma once

#include "engine/Node.h"

namespace tovila::tapCue {

// What the playthrough and the tests know it by.
inline constexpr std::string_view kName = "tapCue";

// On every arrow within `hint`.
void show(Node& hint, bool shown);

}  // namespace tovila::tapCue
