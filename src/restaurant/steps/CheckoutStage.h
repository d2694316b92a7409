// The checkout: each of six products goes from the belt to the scanner and into the bucket, and
// then the bill goes to the customer. Dropped anywhere else, a thing stays on the pointer.
#pragma once

#include "restaurant/Step.h"

namespace tovila {

class CheckoutStage : public StepOf<Checkout> {
 public:
  using StepOf::StepOf;
  void start() override;

 private:
  void billdelay1st();  // the next product comes in
  // Hints at `objecth` until it is picked, and from then on at `target`, or at the hand that it
  // marks as its `spot`; `dropped` runs once it is let go over `target`.
  void billdelayst(const Node& target, Action dropped);
  void standsOut(bool wanted);
  void scan();
  void pack();
  void billnextfunst();  // another product, or the bill
  void billfunst();      // the bill is out
  void pay();

  Clip& objecth_ = stage.clip("objecth");  // the product in hand, and then the bill
  Clip& monitor_ = stage.clip("monitor");
  int count_ = 0;  // of the products packed
};

}  // namespace tovila
