// An item is carried to the bowl, which shows what becomes of it. A miss stays on the pointer.
#pragma once

#include "restaurant/Step.h"

namespace tovila {

class DropInStep : public StepOf<DropIn> {
 public:
  using StepOf::StepOf;
  void start() override;

 private:
  void startFun();               // offers the item
  void itemfuns(Clip& carried);  // it is let go
  void tweenfun();               // the bowl has played its segment

  Clip& bowl_ = stage.clip("bowl");
};

}  // namespace tovila
