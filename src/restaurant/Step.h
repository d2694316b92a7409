// One step of a restaurant stage at work. It lives until the stage ends, and tells the stage when
// it is done by `nextStep`.
#pragma once

#include "restaurant/RestaurantStage.h"

namespace tovila {

class Step {
 public:
  virtual ~Step() = default;
  virtual void start() = 0;
};

// A step that is described by a `Row` of the stage table.
template <class Row>
class StepOf : public Step {
 public:
  StepOf(RestaurantStage& stage, const Row& row) : stage(stage), row(row) {}

 protected:
  RestaurantStage& stage;
  const Row& row;
};

}  // namespace tovila
