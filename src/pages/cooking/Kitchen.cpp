#include "pages/cooking/Kitchen.h"

#include <algorithm>

#include "engine/ContentError.h"

namespace tovila::cooking {
namespace {

int ticksToLinger(const Node& node) {
  const auto* clip = dynamic_cast<const Clip*>(&node);
  int ticks = clip ? clip->ticksToLinger() : 0;
  for (const auto& child : node.children()) ticks = std::max(ticks, ticksToLinger(*child));
  return ticks;
}

}  // namespace

Node& Kitchen::node(std::string_view path) const {
  constexpr std::string_view kCarried = "dragMc/";
  if (path.starts_with(kCarried)) return root.dragMc.clip().child(path.substr(kCarried.size()));
  if (Node* found = view_.findDeep(path)) return *found;
  throw ContentError(view_.describe(), "has no \"" + std::string(path) + '"');
}

Clip& Kitchen::clip(std::string_view path) const {
  Node& found = node(path);
  if (auto* clip = dynamic_cast<Clip*>(&found)) return *clip;
  throw ContentError(found.describe(), "is not a clip");
}

Millis Kitchen::timeToLinger() const {
  return Millis(ticksToLinger(view_) * 1000 / Stage::kFrameRate);
}

void Kitchen::run(const Acts& acts) {
  for (const Act& act : acts) act(*this);
}

}  // namespace tovila::cooking
