// The last stage: toppings of five categories are carried onto the cake, each to its category's
// layer, until the show button turns the stage into the end screen.
#pragma once

#include "pages/decoration/ScrollStrip.h"
#include "restaurant/Step.h"

namespace tovila {

class DecorationStage : public StepOf<Decoration> {
 public:
  using StepOf::StepOf;
  void start() override;

 private:
  void level2();                // sets the stage up
  void clickfun(int category);  // a category is pressed
  void showCategory(int category);
  void teach(int category, int option);                       // the showing hand takes that option
  void clickfun1(int category, int option);                   // an option is pressed
  void clickfunUP1(Clip& topping, int category, int option);  // and let go
  void showbtfun();                                           // the show button is pressed
  void playagainfun() const;

  Clip& cake_ = stage.clip("cake");
  Clip& panel_ = stage.clip("panel");    // the categories
  Clip& panel1_ = stage.clip("panel1");  // the options of a category
  Clip& pann_ = panel1_.clip("pann");    // their strip
  Clip& showbt_ = stage.clip("showbt");
  Clip& lesson_ = stage.clip("lesson");
  ScrollStrip options_{stage.root,
                       panel1_,
                       {.strip = "pann", .next = "bt2", .back = "bt1"},
                       {.rolls = false,
                        .ease = Ease::Out,
                        .arrowsGrow = false,
                        .dimsByHalf = true,
                        .armsOnArrival = true,
                        .heeds = [this] { return !stage.carrying(); }}};
  // Where the art places them.
  const Point barPlace_ = panel_.position();
  const Point optionsPlace_ = panel1_.position();
  bool shown_ = false;
};

}  // namespace tovila
