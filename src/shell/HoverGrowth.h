// Lets the button under the pointer grow a little, until the pointer next leaves anything.
#pragma once

#include "engine/Node.h"
#include "engine/Scope.h"

namespace tovila {

class HoverGrowth {
 public:
  explicit HoverGrowth(Stage& stage);

  void grow(Node& button, double by);
  void outFun();

 private:
  std::weak_ptr<Node> overMc;
  Point formerScale_;
  Scope scope_;
};

}  // namespace tovila
