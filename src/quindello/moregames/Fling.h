// How fast the more-games list moves: with the finger, with a held arrow, or coasting after either.
#pragma once

namespace tovila::quindello {

class Fling {
 public:
  void press(int y);
  void holdArrow(int speed) { arrowSpeed_ = speed; }
  void release();
  void stop();
  // The press in hand has moved too much to be a tap.
  bool scrolling() const { return scrolling_; }

  // Takes a frame's pointer position, and gives the distance to move; more than 0 shows later rows.
  int advance(int y);

 private:
  bool pressed_ = false;
  bool pressedBefore_ = false;
  bool scrolling_ = false;
  int lastY_ = 0;
  int arrowSpeed_ = 0;
  double speed_ = 0;
  // The largest recent movement, so that a finger that slows as it lifts still throws the list.
  double speedYMax_ = 0;
};

}  // namespace tovila::quindello
