// Shows what is carried as lifted into the hand, the same way on every screen: it tilts a little,
// as a hand holds it, and a soft shadow falls on what lies below it. Neither the shadow nor the
// tilt changes where the thing is, or what it is dropped on.
#pragma once

#include "engine/Scope.h"
#include "engine/art/Library.h"

namespace tovila {

class Lift {
 public:
  Lift(Stage& stage, Library& library);
  Lift(const Lift&) = delete;
  Lift& operator=(const Lift&) = delete;
  ~Lift();

  // `picture` is what is drawn of the carried thing: the thing itself, or a part of it that holds
  // no hit area.
  void hold(Node& carried, Node& picture);
  void putDown();

 private:
  static constexpr double kTilt = -4;

  void fit();  // the shadow to what the thing shows now, and where it is

  Stage& stage_;
  std::shared_ptr<Node> shadow_;
  std::weak_ptr<Node> carried_;
  std::weak_ptr<Node> picture_;
  Scope scope_;
};

}  // namespace tovila
