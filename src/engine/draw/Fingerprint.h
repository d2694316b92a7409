// Sums up all that the picture within a node depends on, far faster than it can be drawn.
#pragma once

#include <cstdint>

namespace tovila {

class Node;

struct Fingerprint {
  // The node's own place, size and alpha are no part of it.
  explicit Fingerprint(const Node& node);

  std::uint64_t content;
  int pictures = 0;

 private:
  void addChildrenOf(const Node& node);
};

}  // namespace tovila
