// `dragMc`, the one thing that the player carries on the shopping, cooking and decoration screens.
//
// Each screen brings a clip with a frame for each thing that can be carried there; frame 1 is
// empty. The item takes no presses, and is put away when its screen is left. While it is carried it
// is held up over a shadow, as the restaurants' carried things are (see `Lift`).
#pragma once

#include <vector>

#include "engine/Clip.h"
#include "engine/Scope.h"
#include "shell/Lift.h"

namespace tovila {

class GameRoot;

class CarriedItem {
 public:
  static constexpr int kIdleFrame = 1;

  explicit CarriedItem(GameRoot& root);

  // Brings in the screen's clip, such as "doughnuts/carried:carried".
  void load(std::shared_ptr<Clip> pictures);
  void unload();
  // The screen's buttons over which, as over the sound toggles, the item gives way to the pointer.
  void giveWayTo(const std::vector<Node*>& buttons);

  Clip& clip() const { return *clip_; }
  int frame() const { return clip_ ? clip_->currentFrame() : kIdleFrame; }
  bool idle() const { return frame() == kIdleFrame; }
  // While it does, the buttons that it passes over neither grow nor sound.
  bool coversPointer() const { return !idle() && dragMc_.visible; }
  // The frame's own `hitMc`, or else a square round the pointer.
  Node& hitMc() const;
  bool isOver(const Node& target) const { return hitMc().overlaps(target); }

  // Puts the frame on the pointer, whose arrow is hidden unless the frame is a guiding hand.
  void carry(int frame);
  // Changes only the picture. Coming to the idle frame stops `watersoundChannel`.
  void setFrame(int frame);
  void park(double idleX = 2700);

 private:
  void mmove_Fun();  // on each move: gives way over a button

  GameRoot& root_;
  Node& dragMc_;
  std::shared_ptr<Clip> clip_;
  std::vector<std::weak_ptr<Node>> buttons_;
  Lift lift_;
  Scope scope_;
};

}  // namespace tovila
