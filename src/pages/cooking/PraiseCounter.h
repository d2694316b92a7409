// Counts the player's successes, and every so often lets the cook say well done.
#pragma once

#include "pages/cooking/Kitchen.h"

namespace tovila::cooking {

class PraiseCounter {
 public:
  PraiseCounter(Kitchen& kitchen, const Recipe& recipe) : kitchen_(kitchen), recipe_(recipe) {}

  void count();

 private:
  void showFrame(int frame);

  Kitchen& kitchen_;
  const Recipe& recipe_;
  int count_ = 0;
};

}  // namespace tovila::cooking
