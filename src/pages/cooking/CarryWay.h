// While a prompt asks for a thing to be picked up and nothing is in the hand yet, a dotted way
// bows from the thing to where it will be dropped. It is only drawn: it takes no presses and
// changes nothing of the step.
#pragma once

#include "pages/cooking/Kitchen.h"

namespace tovila::cooking {

class CarryWay {
 public:
  // What the playthrough and the tests know it by.
  static constexpr std::string_view kName = "carryWay";

  explicit CarryWay(Kitchen& kitchen) : kitchen_(kitchen) {}

  // Follows the thing and its target until `hide`, as either may still be moving into place.
  void show(const Prompt& prompt, const DragStep& drop);
  void hide();

 private:
  // A way of `length` from `start` on, bowing `bow` to its left in the middle.
  struct Shape {
    Point start, along;  // `along` of length 1
    double length = 0, bow = 0;

    Point at(double t) const;  // from 0 at the start to 1 at the head
  };

  void follow();
  std::optional<Rect> zoneOfTarget() const;
  void lay(const std::optional<Shape>& shape);

  Kitchen& kitchen_;
  const Prompt* prompt_ = nullptr;
  const DragStep* drop_ = nullptr;
  bool targetIsProp_ = false;  // rather than a zone of the drop's hint frame
  std::shared_ptr<Clip> way_;
  Shape laid_;
};

}  // namespace tovila::cooking
