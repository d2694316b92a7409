// A strip of buttons that two arrows move between two or three stops. It starts on the first.
#pragma once

#include <string>
#include <vector>

#include "engine/Clip.h"
#include "engine/Scope.h"

namespace tovila {

class GameRoot;

class ScrollStrip {
 public:
  // The names of the clips, which lie in one holder.
  struct Parts {
    std::string strip;
    std::string next;
    std::string back;
    bool lastMoveSilent = false;
  };

  ScrollStrip(GameRoot& root, const Node& holder, const Parts& parts);

  // Where the art places the strip, then its marks "middleStop", if it has one, and "lastStop".
  static std::vector<Point> stopsOf(const Node& strip);

 private:
  void wire(Clip& arrow, int step);
  void move(int step);
  void armArrows();
  int lastStop() const { return static_cast<int>(stops_.size()) - 1; }

  GameRoot& root_;
  Node& strip_;
  Clip& next_;
  Clip& back_;
  bool lastMoveSilent_;
  std::vector<Point> stops_;
  int stop_ = 0;
  Scope scope_;
};

}  // namespace tovila
