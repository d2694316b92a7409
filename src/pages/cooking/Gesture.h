// How far the player has got with a stroke or a trace. It is told which zones the tool touches and
// knows nothing of the screen.
#pragma once

namespace tovila::cooking {

class Gesture {
 public:
  // Both are for presses and releases with a gesture tool on the pointer. A release starts the
  // gesture afresh but needs no new press, so a mouse may go on with its button up.
  void press() { pressed_ = pressed_ || progress_ != Progress::Done; }
  void release() { progress_ = Progress::None; }

  // One pointer move each. They return whether it completes the gesture, which then stays done
  // until a release or `reset`.
  bool stroke(bool onStart, bool onEnd);
  bool trace(bool onFirst, bool onSecond, bool onThird);

  void forgetPress() { pressed_ = false; }
  void reset() { *this = {}; }

 private:
  enum class Progress { None, Begun, Nearly, Done };

  bool finish();

  Progress progress_ = Progress::None;
  bool pressed_ = false;
};

}  // namespace tovila::cooking
