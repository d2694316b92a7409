// Lets the button under the pointer grow a little, until the pointer next leaves anything.
#pragma once

#include "engine/Node.h"
#include "engine/Scope.h"

namespace tovila {

class HoverGrowth {
 public:
  explicit HoverGrowth(Stage& stage);

  void grow(Node& button, double by);
  void outFun();  // gives the grown button its size back

 private:
  std::weak_ptr<Node> overMc_;
  Point formerScale_;
  Scope scope_;
};

}  // namespace tovila
