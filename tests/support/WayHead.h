// Where a dotted way points: the tip of its head, the last thing it draws.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Shapes.h"
#include "engine/art/Picture.h"

namespace tovila {

inline const Node* wayHead(const Node& way) {
  const Node* node = &way;
  while (true) {
    const Sprite* sprite = node->asSprite();
    if (sprite && sprite->picture()->file().find("line-tip") != std::string::npos) return node;
    if (node->children().empty()) return nullptr;
    node = node->children().back().get();
  }
}

// Where its beads lie on the stage, from the thing on.
inline void collectBeads(const Node& node, std::vector<Point>& beads) {
  const Sprite* sprite = node.asSprite();
  if (sprite && sprite->picture()->file().find("line-dot") != std::string::npos)
    beads.push_back(node.toStage().apply(Point{}));
  for (const auto& child : node.children()) collectBeads(*child, beads);
}

inline std::vector<Point> wayBeads(const Node& way) {
  std::vector<Point> beads;
  collectBeads(way, beads);
  return beads;
}

}  // namespace tovila
