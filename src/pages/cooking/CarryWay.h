// While a cooking prompt asks for a thing to be picked up and nothing is in the hand yet, the
// dotted way runs from the thing to where it will be dropped: a zone of the drop's hint frame or
// a prop; and the thing, where it is a prop, is ringed with light to take. A tool taken up for a
// stroke is carried to its work too: the way runs to the middle of the stroke it will make.
#pragma once

#include "pages/cooking/Kitchen.h"
#include "shell/DottedWay.h"
#include "shell/TakeRing.h"

namespace tovila::cooking {

class CarryWay {
 public:
  // What the playthrough and the tests know it by.
  static constexpr std::string_view kName = DottedWay::kName;

  explicit CarryWay(Kitchen& kitchen) : kitchen_(kitchen), way_(kitchen.root.library) {}

  // Follows the pressed thing and its target until `hide`, as either may still be moving into
  // place.
  void show(const Node& pressed, const DragStep& drop);
  // Whether it shows: not where the stroke sets out from the press itself, as a handle is
  // pulled from where it is taken.
  bool show(const Node& pressed, const StrokeStep& stroke);
  void hide();

 private:
  // A zone of a frame of one of the page's cue clips, or else a prop.
  struct Target {
    std::string clip;
    int frame = 1;
    std::string name;
    bool middle = false;    // of the group that holds the zone, rather than of the zone
    bool dropInto = false;  // what is carried goes into it, rather than working on it
  };

  void show(const Node& pressed, Target target);
  Node* propOf(const Node& pressed) const;
  void follow();
  std::optional<Rect> zoneOf(const Target& target) const;

  Kitchen& kitchen_;
  std::weak_ptr<const Node> pressed_;
  std::optional<Target> target_;
  bool targetIsProp_ = false;  // rather than a zone of a cue's frame
  DottedWay way_;
  TakeRing ring_;
};

}  // namespace tovila::cooking
