// What is to be taken is ringed with light until it is, as the good asked for in a shop is: "take
// this", where an arrow alone over a bowl among bowls might as well mean "put it here". It is
// only drawn, and changes nothing of where the thing is pressed.
#pragma once

#include <memory>

#include "engine/Node.h"

namespace tovila {

class TakeRing {
 public:
  TakeRing() = default;
  TakeRing(const TakeRing&) = delete;
  TakeRing& operator=(const TakeRing&) = delete;
  ~TakeRing() { clear(); }

  void ring(Node& thing);
  // Gives the thing back its own look.
  void clear();

 private:
  std::weak_ptr<Node> ringed_;
  std::shared_ptr<const Filters> own_;
};

}  // namespace tovila
