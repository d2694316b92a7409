// Keeps the program's memory close to what it really uses.
#pragma once

namespace tovila {

// Call before any thread starts. Left alone, the C library gives each rasterising thread a heap
// of its own, and keeps the space of every backdrop that was ever dropped.
void limitHeapGrowth();

}  // namespace tovila
