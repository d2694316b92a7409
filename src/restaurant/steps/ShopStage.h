// The shop: one good for each of the six lines of the order goes from the shelves into the bucket.
// Anything else is refused and goes back.
#pragma once

#include "restaurant/Step.h"

namespace tovila {

class ShopStage : public StepOf<Shop> {
 public:
  using StepOf::StepOf;
  void start() override;

 private:
  void delay1st();  // the bucket and the list come in
  void popIn(int line);
  void startFunst();                                                // the shelves open
  void itemfun1st(Node& good, int number);                          // picked
  void itemfunsst(Node& good, int number, Point shelf, int depth);  // let go
  int lineOf(int number) const;  // the line that takes the shelf item of this number, or 0
  bool ticked(int line) const;
  // The line that still waits for the shelf item of this number, or 0.
  int openLineFor(int number) const;
  // The first line still open, and the goods on the shelf that it takes, stand out alike, and a
  // dotted way runs from one of them into the bucket, unless a good is in the hand.
  void showWanted() const;
  void take(int line);
  void nextfunst();  // a good has been taken

  Clip& panel_ = stage.clip("panel");
  Clip& bucket_ = stage.clip("bucket");
  std::vector<Node*> goods_;
  int count_ = 0;
};

}  // namespace tovila
