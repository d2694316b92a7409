/*
 * Takes a stroke or a trace through its stages, move by move, up to the one that completes it.
 */
#include "pages/cooking/Gesture.h"

namespace tovila::cooking {

bool Gesture::stroke(bool onStart, bool onEnd) {
  if (progress_ == Progress::None && pressed_ && onStart) progress_ = Progress::Begun;
  if (progress_ == Progress::Nearly && onEnd) return finish();
  if (progress_ == Progress::Begun && onEnd) progress_ = Progress::Nearly;
  return false;
}

bool Gesture::trace(bool onFirst, bool onSecond, bool onThird) {
  // Tested from the last stage back, so that one move passes one stage at most, even where zones
  // overlap.
  if (progress_ == Progress::Nearly && onThird) return finish();
  if (progress_ == Progress::Begun && onSecond) progress_ = Progress::Nearly;
  if (progress_ == Progress::None && pressed_ && onFirst) progress_ = Progress::Begun;
  return false;
}

bool Gesture::finish() {
  progress_ = Progress::Done;
  // So the next gesture needs a new press after the release.
  pressed_ = false;
  return true;
}

}  // namespace tovila::cooking
