/*
 * Caps glibc's arenas at four and fixes thresholds that it would otherwise adjust.
 */
#include "platform/Memory.h"

#include <malloc.h>

namespace tovila {

void limitHeapGrowth() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 4);
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 2 << 20);
#endif
}

}  // namespace tovila
