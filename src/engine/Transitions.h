// Brings nodes in and takes them out with an effect, on a strong ease-out.
//
// A transition changes only the node's `Disguise`, never its place or size, so it mixes freely
// with tweens and with transitions of other kinds. An in-transition shows the node as it starts
// and cancels the node's out-transitions; an out-transition leaves the node hidden.
#pragma once

#include <vector>

#include "engine/Clock.h"

namespace tovila {

class Node;

// The stage's edges and corners, numbered 1 to 9 row by row.
enum class Compass {
  TopLeft = 1,
  Top,
  TopRight,
  Left,
  Centre,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

class Transitions {
 public:
  enum class Kind { Fly, Zoom, Fade, Photo };

  explicit Transitions(const Clock& clock) : clock_(clock) {}

  void in(Node& node, Kind kind, Millis duration, Compass from = Compass::Centre);
  void out(Node& node, Kind kind, Millis duration, Compass to = Compass::Centre);

  void flyIn(Node& node, Compass from, Millis duration) { in(node, Kind::Fly, duration, from); }
  void flyOut(Node& node, Compass to, Millis duration) { out(node, Kind::Fly, duration, to); }
  void zoomIn(Node& node, Millis duration) { in(node, Kind::Zoom, duration); }
  void zoomOut(Node& node, Millis duration) { out(node, Kind::Zoom, duration); }
  void fadeIn(Node& node, Millis duration) { in(node, Kind::Fade, duration); }
  void fadeOut(Node& node, Millis duration) { out(node, Kind::Fade, duration); }
  // Appears white, like a flash, and takes on its colours.
  void photoIn(Node& node, Millis duration) { in(node, Kind::Photo, duration); }

  bool running(const Node& node) const;
  void update();

 private:
  struct Running {
    std::weak_ptr<Node> node;
    Kind kind;
    bool in;
    Millis start;
    Millis duration;
    Point away;  // the offset at which a fly has the node off the stage
  };

  void start(Node& node, Kind kind, bool in, Millis duration, Compass side);
  static void disguise(Node& node, const Running& running, double shown);

  const Clock& clock_;
  std::vector<Running> running_;
};

}  // namespace tovila
