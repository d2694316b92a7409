// A strip of buttons that two arrows move between two or three stops. It starts on the first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Clip.h"
#include "engine/Scope.h"

namespace tovila {

class GameRoot;

// How a `ScrollStrip` moves and shows its arrows. The defaults are those of the decoration screens.
struct ScrollFeel {
  bool rolls = true;  // each move plays the roll
  Ease ease = Ease::Strong;
  bool arrowsGrow = true;  // under the pointer
  // A spent arrow is half seen and keeps the hand; otherwise it shows its second frame.
  bool dimsByHalf = false;
  bool armsOnArrival = false;   // the arrows change when a move ends, not when it starts
  std::function<bool()> heeds;  // whether presses count now; always, if empty
};

class ScrollStrip {
 public:
  // The names of the clips, which lie in one holder.
  struct Parts {
    std::string strip;
    std::string next;
    std::string back;
    bool lastMoveSilent = false;
  };

  ScrollStrip(GameRoot& root, const Node& holder, const Parts& parts, ScrollFeel feel = {});

  // Takes the strip back to its first stop, and arms the arrows for it at once.
  void toFirst(Millis time);

 private:
  void wire(Clip& arrow, int step);
  void move(int step);
  void armArrows();
  void arm(Clip& arrow, bool armed) const;
  int lastStop() const { return static_cast<int>(stops_.size()) - 1; }
  bool leads(int step) const { return stop_ + step >= 0 && stop_ + step <= lastStop(); }

  GameRoot& root_;
  Node& strip_;
  Clip& next_;
  Clip& back_;
  bool lastMoveSilent_;
  ScrollFeel feel_;
  std::vector<Point> stops_;
  int stop_ = 0;
  TweenId moving_ = 0;
  Scope scope_;
};

}  // namespace tovila
