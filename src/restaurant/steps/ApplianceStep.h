// The oven or the fridge, `ovan`: open, put in, shut, let it run, open, take out, shut. The clip
// plays from one stop to the next and calls back, and each call arms the one thing to do next.
#pragma once

#include <optional>

#include "restaurant/Step.h"

namespace tovila {

class ApplianceStep : public StepOf<Appliance> {
 public:
  using StepOf::StepOf;
  void start() override;

 private:
  // Where the hint stands, from the appliance unless it says otherwise.
  struct Hints {
    Point shutDoor;
    Point openDoor;
    Point finished;
    Point placeOnStage;
    // Where these are set, the arrow's tip is at the door's hint, turned by so much: the oven's
    // shut door has it straight down onto the end of its handle, between the dial and the clock
    // over it, as every other tap in the restaurants; the fridge's open door has it from the
    // side, on its free edge, as the push that shuts it.
    std::optional<double> shutTurn;
    std::optional<double> openTurn;
  };

  bool isOven() const { return row.kind == Appliance::Kind::Oven; }
  const Hints& hints() const;
  void onCall(const std::string& family, Action action);
  void twenf();  // brings the appliance in
  void pointAtDoor(const Node* door, Point hint, std::optional<double> turn);
  void armDoor(std::string_view zone, Point hint, std::optional<double> turn);
  void armKnob(std::string_view zone, int knobFrame, Action then);
  void startfun();  // offers the raw item
  void dropRaw();
  void startfun1();  // offers the finished one
  void dropFinished(const Node& carried);

  Clip& ovan_ = stage.clip("ovan");
  Clip& raw_ = stage.clip("item1");
  Clip& place_ = stage.clip(isOven() ? "ovan/place" : "place");
  Point rawPlace_ = raw_.position();
};

}  // namespace tovila
