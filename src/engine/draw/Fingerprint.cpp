#include "engine/draw/Fingerprint.h"

#include <bit>

#include "engine/Stage.h"

namespace tovila {
namespace {

std::uint64_t mix(std::uint64_t sum, std::uint64_t bits) {
  return std::rotl((sum ^ bits) * 0x9E3779B97F4A7C15, 29);
}

// How far ahead the nodes are read, for a frame's walk waits mostly on memory.
constexpr std::size_t kReadAhead = 6;

std::uint64_t printOf(const Node& node, std::size_t children) {
  const Disguise& disguise = node.disguise;
  std::uint64_t print = mix(node.look(), children * 2 + (node.isMask ? 1 : 0));
  print = mix(print, reinterpret_cast<std::uintptr_t>(node.filters.get()));
  for (const double value :
       {node.x, node.y, node.scaleX, node.scaleY, node.rotation, node.alpha, disguise.offset.x,
        disguise.offset.y, disguise.pivot.x, disguise.pivot.y, disguise.scale, disguise.alpha,
        disguise.flash, node.held.pivot.x, node.held.pivot.y, node.held.grow, node.held.tilt})
    print = mix(print, std::bit_cast<std::uint64_t>(value));
  return print;
}

}  // namespace

Fingerprint::Fingerprint(const Node& node) : content(node.look()) { addChildrenOf(node); }

void Fingerprint::addChildrenOf(const Node& node) {
  for (const auto& child : node.children()) {
    if (!child->visible) continue;
    content = mix(content, printOf(*child, child->children().size()));
    if (child->paints()) ++pictures;
    addChildrenOf(*child);
  }
}

std::uint64_t StagePrint::of(const Node& root) {
  const std::uint64_t shape = root.stage() == &root ? root.stage()->shape() : 0;
  if (shape == 0 || shape != shape_) {
    shape_ = shape;
    order_.clear();
    add(root);
  }
  std::uint64_t content = root.look();
  for (std::size_t i = 1; i < order_.size();) {
    if (i + kReadAhead < order_.size()) {
      const auto* ahead = reinterpret_cast<const char*>(order_[i + kReadAhead].node);
      for (std::size_t line = 0; line < sizeof(Node); line += 64) __builtin_prefetch(ahead + line);
    }
    const Entry& entry = order_[i];
    if (!entry.node->visible) {
      i = entry.after;
      continue;
    }
    content = mix(content, printOf(*entry.node, entry.children));
    ++i;
  }
  return content;
}

void StagePrint::add(const Node& node) {
  const std::size_t at = order_.size();
  order_.push_back({&node, 0, static_cast<std::uint32_t>(node.children().size())});
  for (const auto& child : node.children()) add(*child);
  order_[at].after = static_cast<std::uint32_t>(order_.size());
}

}  // namespace tovila
