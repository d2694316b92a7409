// The mixer runs for as long as the pointer is held down anywhere. The step ends when the bowl,
// which may play on by itself after the hold, calls the stage's `tweenfun`.
#pragma once

#include "restaurant/Step.h"

namespace tovila {

class HoldMixStep : public StepOf<HoldMix> {
 public:
  using StepOf::StepOf;
  void start() override;

 private:
  void mixpress1();  // from now on presses count
  void hold(bool held);
  void mixCallFun1();  // on each tick of the hold

  Clip& bowl_ = stage.clip("bowl");
  bool armed_ = false;
  bool mixVar_ = false;  // the pointer is down
};

}  // namespace tovila
