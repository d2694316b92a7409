// Shows what is carried as lifted into the hand, the same way on every screen: it grows a little
// and tilts, as a hand holds it up, a small soft shadow falls apart from it on what lies below, and
// it casts its own outline just below it on whatever it is held over, even what it was taken from.
// Neither the shadow nor the picture's growth and tilt changes where the thing is, or what it is
// dropped on.
#pragma once

#include "engine/Scope.h"
#include "engine/art/Library.h"

namespace tovila {

class Lift {
 public:
  // How far the picture turns in the hand, in degrees clockwise, unless the thing says otherwise.
  static constexpr double kTilt = -7;

  Lift(Stage& stage, Library& library);
  Lift(const Lift&) = delete;
  Lift& operator=(const Lift&) = delete;
  ~Lift();

  // While a thing is held, an arrow that it comes under rides up so that its tip stays just over
  // the thing's top; the thing can be seen, and where it goes. `picture` is what is drawn of the
  // carried thing: the thing itself, or a part of it that holds no hit area.
  void hold(Node& carried, Node& picture, double tilt = kTilt);
  void putDown();

 private:
  void fit();  // the shadow to what the thing shows now, and where it is
  // Raises each arrow that the thing would cover over its top, and lowers it again after.
  void clearArrows(const Rect& carried);

  Stage& stage_;
  std::shared_ptr<Node> shadow_;
  std::weak_ptr<Node> carried_;
  std::weak_ptr<Node> picture_;
  std::shared_ptr<const Filters> ownFilters_;  // the picture's, given back when it is put down
  Scope scope_;
};

}  // namespace tovila
