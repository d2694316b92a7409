// Runs a recipe's table. At any moment it waits for one thing: a timer or a clip to call the next
// step, a press on what the hint points at, or the drop, stroke, trace or rub of the step in hand.
#pragma once

#include "pages/cooking/CarryWay.h"
#include "pages/cooking/Gesture.h"
#include "pages/cooking/PraiseCounter.h"

namespace tovila::cooking {

class StepChain {
 public:
  StepChain(Kitchen& kitchen, const Recipe& recipe)
      : kitchen_(kitchen),
        recipe_(recipe),
        hand_(kitchen.root.dragMc),
        praise_(kitchen, recipe),
        way_(kitchen) {}

  void run(const std::string& name);
  void follow(const Link& link);

  void press(Node& target);
  void release();
  void move();

 private:
  void arm();
  void begin(std::size_t task);
  // Ends the wait for the player, and returns the step that waited.
  const CookingStep& succeed();
  void goOn(const CookingStep& step);

  void tap();
  void drop(const DragStep& drop);
  void stroke(const StrokeStep& stroke);
  void trace();
  void rub(const RubStep& rub);

  template <class Goal>
  const Goal* awaited() const {
    return task_ ? std::get_if<Goal>(&task_->goal) : nullptr;
  }
  bool holdsGestureTool() const;
  bool touches(const std::string& path) const { return hand_.isOver(kitchen_.node(path)); }
  void showFrame(const std::string& part, int frame);

  Kitchen& kitchen_;
  const Recipe& recipe_;
  CarriedItem& hand_;
  PraiseCounter praise_;
  Gesture gesture_;
  CarryWay way_;
  const CookingStep* step_ = nullptr;  // the last that asked for something
  const Task* task_ = nullptr;         // of that step, from its pick to its success
  std::weak_ptr<Node> armed_;
};

}  // namespace tovila::cooking
