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

// Hands each of the node's own parts of the content to `take`, always as many. Whether it is
// shown is one, so that a hidden subtree can be passed over. The fields are taken one by one, as a
// loop over a list of them would copy them through memory and cost twice as much.
template <class Take>
void eachPart(const Node& node, Take&& take) {
  const auto bits = [&](double value) { take(std::bit_cast<std::uint64_t>(value)); };
  const Disguise& disguise = node.disguise;
  take(node.look());
  take(reinterpret_cast<std::uintptr_t>(node.filters.get()));
  take((node.isMask ? 2U : 0U) | (node.visible ? 1U : 0U));
  bits(node.x);
  bits(node.y);
  bits(node.scaleX);
  bits(node.scaleY);
  bits(node.rotation);
  bits(node.alpha);
  bits(disguise.offset.x);
  bits(disguise.offset.y);
  bits(disguise.pivot.x);
  bits(disguise.pivot.y);
  bits(disguise.scale);
  bits(disguise.alpha);
  bits(disguise.flash);
  bits(node.held.pivot.x);
  bits(node.held.pivot.y);
  bits(node.held.grow);
  bits(node.held.tilt);
}

StagePrint::Seen seenOf(const Node& node) {
  StagePrint::Seen seen{};
  std::size_t at = 0;
  eachPart(node, [&](std::uint64_t bits) { seen.bits[at++] = bits; });
  return seen;
}

// Compares without a stop, which costs less than the branches would save.
bool looksAsSeen(const Node& node, const StagePrint::Seen& seen) {
  std::uint64_t differences = 0;
  std::size_t at = 0;
  eachPart(node, [&](std::uint64_t bits) { differences |= bits ^ seen.bits[at++]; });
  return differences == 0;
}

std::uint64_t printOf(const Node& node) {
  std::uint64_t print = node.children().size();
  eachPart(node, [&](std::uint64_t bits) { print = mix(print, bits); });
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

bool StagePrint::changed(const Node& root) {
  const std::uint64_t shape = root.stage() == &root ? root.stage()->shape() : 0;
  if (shape == 0 || shape != shape_) {
    shape_ = shape;
    order_.clear();
    seen_.clear();
    add(root);
    return true;
  }
  // The root's own place is no part of it, as for a `Fingerprint`.
  if (root.look() != seen_[0].bits[0]) {
    seen_[0].bits[0] = root.look();
    return true;
  }
  for (std::size_t i = 1; i < order_.size();) {
    if (i + kReadAhead < order_.size()) {
      const auto* ahead = reinterpret_cast<const char*>(order_[i + kReadAhead].node);
      for (std::size_t line = 0; line < sizeof(Node); line += 64) __builtin_prefetch(ahead + line);
    }
    const Entry& entry = order_[i];
    if (!looksAsSeen(*entry.node, seen_[i])) {
      // What comes before is as it was, or hidden as it was.
      for (; i < order_.size(); ++i) seen_[i] = seenOf(*order_[i].node);
      return true;
    }
    i = entry.node->visible ? i + 1 : entry.after;
  }
  return false;
}

void StagePrint::add(const Node& node) {
  const std::size_t at = order_.size();
  order_.push_back({&node, 0});
  seen_.push_back(seenOf(node));
  for (const auto& child : node.children()) add(*child);
  order_[at].after = static_cast<std::uint32_t>(order_.size());
}

}  // namespace tovila
