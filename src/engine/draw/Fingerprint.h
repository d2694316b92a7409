// Sums up all that the picture within a node depends on, far faster than it can be drawn.
#pragma once

#include <array>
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

// Finds out on every frame whether the same content has changed since it last looked. For a stage
// it keeps the order of the tree, and what each node showed, between changes of the tree's shape,
// so that a frame at rest only reads the nodes and compares, reading them ahead.
class StagePrint {
 public:
  // True the first time, and whenever the tree's shape has changed.
  bool changed(const Node& root);
  // The next look finds a change, whatever there is.
  void forget() { shape_ = 0; }

  // A node's own part of the content, as it was last seen.
  struct Seen {
    std::array<std::uint64_t, 20> bits;
  };

 private:
  struct Entry {
    const Node* node;
    std::uint32_t after;  // the entry that follows the node's own subtree
  };

  void add(const Node& node);

  std::vector<Entry> order_;
  std::vector<Seen> seen_;
  std::uint64_t shape_ = 0;
};

}  // namespace tovila
