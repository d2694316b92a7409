// Plays the six cooking screens.
#pragma once

#include "pages/cooking/Recipe.h"
#include "playthrough/Route.h"

namespace tovila {

class Cook {
 public:
  // A hasty finger lands beside the start of a line, gets to its end in a few moves and lifts.
  enum class Finger { Careful, Hasty };

  Cook(Player& player, cooking::Recipe recipe, Finger finger = Finger::Careful)
      : player_(player), recipe_(std::move(recipe)), finger_(finger) {}

  // Waits until the screen asks for something and does it. Returns false once it has ended.
  bool act();
  // Cooks to the end and presses the next button.
  void play();

 private:
  enum class Request { None, Press, Drop, Gesture, Rub, Leave };

  Request request() const;
  const cooking::RubStep* rubInHand() const;
  Point hintedSpot();
  std::size_t stepsRun() const;
  void countAttempt();

  void pressHinted();
  void drop();
  void followLine();
  void rub();

  Player& player_;
  cooking::Recipe recipe_;
  Finger finger_;
  std::size_t attemptedStep_ = 0;
  int attempts_ = 0;
};

}  // namespace tovila
