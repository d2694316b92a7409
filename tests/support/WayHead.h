// Where a dotted way points: the tip of its head, the last thing it draws.
#pragma once

#include <string>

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

}  // namespace tovila
