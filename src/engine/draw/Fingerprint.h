// Sums up all that the picture within a node depends on, far faster than it can be drawn.
#pragma once

#include <cstdint>
#include <vector>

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

// The same content, found on every frame. For a stage it keeps the order of the tree between
// changes of its shape, so that a frame reads only the nodes themselves, and reads them ahead.
class StagePrint {
 public:
  std::uint64_t of(const Node& root);

 private:
  struct Entry {
    const Node* node;
    std::uint32_t after;  // the entry that follows the node's own subtree
    std::uint32_t children;
  };

  void add(const Node& node);

  std::vector<Entry> order_;
  std::uint64_t shape_ = 0;
};

}  // namespace tovila
