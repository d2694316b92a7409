#include "engine/draw/Fingerprint.h"

#include <bit>

#include "engine/Node.h"

namespace tovila {
namespace {

std::uint64_t mix(std::uint64_t sum, std::uint64_t bits) {
  return std::rotl((sum ^ bits) * 0x9E3779B97F4A7C15, 29);
}

std::uint64_t printOf(const Node& node) {
  const Disguise& disguise = node.disguise;
  std::uint64_t print = mix(node.look(), node.children().size() * 2 + (node.isMask ? 1 : 0));
  print = mix(print, reinterpret_cast<std::uintptr_t>(node.filters.get()));
  for (const double value :
       {node.x, node.y, node.scaleX, node.scaleY, node.rotation, node.alpha, disguise.offset.x,
        disguise.offset.y, disguise.scale, disguise.alpha, disguise.flash, node.held.pivot.x,
        node.held.pivot.y, node.held.grow, node.held.tilt})
    print = mix(print, std::bit_cast<std::uint64_t>(value));
  return print;
}

}  // namespace

Fingerprint::Fingerprint(const Node& node) : content(node.look()) { addChildrenOf(node); }

void Fingerprint::addChildrenOf(const Node& node) {
  for (const auto& child : node.children()) {
    if (!child->visible) continue;
    content = mix(content, printOf(*child));
    if (child->paints()) ++pictures;
    addChildrenOf(*child);
  }
}

}  // namespace tovila
