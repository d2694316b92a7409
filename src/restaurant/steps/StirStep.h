// After a press on the bowl, pointer moves anywhere stir it. Letting go keeps what has been done.
#pragma once

#include "restaurant/Step.h"

namespace tovila {

class StirStep : public StepOf<Stir> {
 public:
  using StepOf::StepOf;
  void start() override;

 private:
  void stir(bool stirring);
  void follow() const;
  void clickcmove();  // on each move of the stir
  void finish();
  void showHints(bool shown) const;

  Clip& bowl_ = stage.clip("bowl");
  Clip& loader_ = stage.clip("loader");
  bool stirring_ = false;
  Point pressedAt_;
  int mixCnt_ = 0;  // moves since the bowl last stepped on
};

}  // namespace tovila
