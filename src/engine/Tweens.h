// Moves node properties to new values over time. Start tweens through a `Scope`.
#pragma once

#include <optional>
#include <vector>

#include "engine/Clock.h"
#include "engine/Ease.h"

namespace tovila {

class Node;

struct Tween {
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  Millis duration{};
  Millis delay{};
  Ease ease = Ease::Out;
  Action done;
};

// 0 is no tween.
using TweenId = std::uint64_t;

class Tweens {
 public:
  explicit Tweens(const Clock& clock) : clock_(clock) {}

  // When its delay is over a tween starts from the values it finds, and takes its properties away
  // from earlier tweens of the node. It ends unfinished with its owner or its node.
  TweenId start(Life owner, Node& node, Tween tween);
  void kill(TweenId id);
  bool moving(const Node& node) const;

  void update();

 private:
  struct Span {
    double Node::*property;
    double from;
    double to;
  };
  struct Running {
    TweenId id;
    Life owner;
    std::weak_ptr<Node> node;
    Millis start;
    Tween tween;
    std::vector<Span> spans;
    bool begun = false;
    bool over = false;
  };

  void begin(Running& running, Node& node);
  void step(Running& running);

  const Clock& clock_;
  TweenId lastId_ = 0;
  std::vector<std::shared_ptr<Running>> running_;
};

}  // namespace tovila
