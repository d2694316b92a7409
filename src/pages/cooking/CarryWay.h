// While a cooking prompt asks for a thing to be picked up and nothing is in the hand yet, the
// dotted way runs from the thing to where it will be dropped: a zone of the drop's hint frame or
// a prop.
#pragma once

#include "pages/cooking/Kitchen.h"
#include "shell/DottedWay.h"

namespace tovila::cooking {

class CarryWay {
 public:
  // What the playthrough and the tests know it by.
  static constexpr std::string_view kName = DottedWay::kName;

  explicit CarryWay(Kitchen& kitchen) : kitchen_(kitchen), way_(kitchen.root.library) {}

  // Follows the pressed thing and its target until `hide`, as either may still be moving into
  // place.
  void show(const Node& pressed, const DragStep& drop);
  void hide();

 private:
  void follow();
  std::optional<Rect> zoneOfTarget() const;

  Kitchen& kitchen_;
  std::weak_ptr<const Node> pressed_;
  const DragStep* drop_ = nullptr;
  bool targetIsProp_ = false;  // rather than a zone of the drop's hint frame
  DottedWay way_;
};

}  // namespace tovila::cooking
