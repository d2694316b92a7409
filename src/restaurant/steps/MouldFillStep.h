// Each of the five moulds of a tray takes one piece, in any order.
#pragma once

#include "restaurant/Step.h"

namespace tovila {

class MouldFillStep : public StepOf<MouldFill> {
 public:
  using StepOf::StepOf;
  void start() override;

 private:
  void offer();
  void drop(const Clip& piece);
  void fincom();  // a mould has been filled
  std::vector<Clip*> emptyMoulds() const;

  Clip& tray_ = stage.clip("bowl3");
};

}  // namespace tovila
