// What the acts of a step table work on: one visit's clips and timers, and the game round them.
#pragma once

#include "pages/cooking/Recipe.h"
#include "shell/GameRoot.h"

namespace tovila::cooking {

class Kitchen {
 public:
  Kitchen(GameRoot& root, Scope& scope, Clip& view, const Parts& parts)
      : root(root), scope(scope), parts(parts), view_(view) {}

  // These throw a `ContentError` when the screen does not show such a thing.
  Node& node(std::string_view path) const;
  Clip& clip(std::string_view path) const;
  Clip& hints() const { return clip(parts.hints); }

  // Until the last lingering picture on the screen has ended.
  Millis timeToLinger() const;
  // Fades a prop in once the lingering pictures have ended.
  void putBack(Node& prop);
  // Ends them now, as the next prompt shows: a prompt has one cue.
  void endLingering();

  void run(const Acts& acts);

  GameRoot& root;
  Scope& scope;
  const Parts& parts;

 private:
  Clip& view_;
  std::vector<std::pair<std::weak_ptr<Node>, TweenId>> returning_;  // props that wait to fade in
};

}  // namespace tovila::cooking
