/*
 * Finds the nodes that acts name, runs the acts in order, and times a prop's return by the
 * lingering pictures: `putBack` starts a delayed fade, which `endLingering` replaces with an
 * immediate one.
 */
#include "pages/cooking/Kitchen.h"

#include <algorithm>
#include <utility>

#include "engine/ContentError.h"

namespace tovila::cooking {
namespace {

int ticksToLinger(const Node& node) {
  const auto* clip = dynamic_cast<const Clip*>(&node);
  int ticks = clip ? clip->ticksToLinger() : 0;
  for (const auto& child : node.children()) ticks = std::max(ticks, ticksToLinger(*child));
  return ticks;
}

void catchUp(Node& node) {
  if (auto* clip = dynamic_cast<Clip*>(&node)) clip->catchUp();
  // Walks a copy of the list, so that the loop holds even if catching up changes the children.
  for (const auto& child : std::vector(node.children())) catchUp(*child);
}

constexpr Millis kFadeIn = 200ms;

}  // namespace

Node& Kitchen::node(std::string_view path) const {
  constexpr std::string_view kCarried = "dragMc/";
  // "dragMc/ww" is looked up as "ww" in the clip on the pointer, not in the screen's view.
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

void Kitchen::putBack(Node& prop) {
  prop.visible = true;
  prop.alpha = 0;
  const Millis delay = timeToLinger();
  const TweenId fade = scope.tween(prop, {.alpha = 1, .duration = kFadeIn, .delay = delay});
  // Without a delay the fade starts at once, and `endLingering` has no wait to cut short.
  if (delay > 0ms) returning_.emplace_back(prop.weak_from_this(), fade);
}

void Kitchen::endLingering() {
  catchUp(view_);
  // The list is emptied as it is taken, so that a later call does not restart these fades; a prop
  // that is gone by now is skipped.
  for (const auto& [prop, fade] : std::exchange(returning_, {})) {
    scope.kill(fade);
    if (const auto node = prop.lock()) scope.tween(*node, {.alpha = 1, .duration = kFadeIn});
  }
}

void Kitchen::run(const Acts& acts) {
  for (const Act& act : acts) act(*this);
}

}  // namespace tovila::cooking
