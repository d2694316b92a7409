// A tool goes back and forth: `bowl` takes it only when it is empty, and `bowl1` only when loaded.
#pragma once

#include "restaurant/Step.h"

namespace tovila {

class TransferLoopStep : public StepOf<TransferLoop> {
 public:
  using StepOf::StepOf;
  void start() override;

 private:
  void offer();
  void handBack(int frame, Point nextBowl);
  void drop();
  void emptied();

  Clip& bowl_ = stage.clip("bowl");
  Clip& bowl1_ = stage.clip("bowl1");
  Clip& tool_ = row.item.container ? stage.clip("obj") : stage.clip("item", row.item.number);
};

}  // namespace tovila
