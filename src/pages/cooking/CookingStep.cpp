/*
 * Fills one table row clause by clause; the order of the clauses counts, as a goal and what
 * follows it work on the last task.
 */
#include "pages/cooking/CookingStep.h"

namespace tovila::cooking {

Row& Row::prompt(int hint, std::string pressed) {
  step_.prompted = Prompt{hint, std::move(pressed)};
  return *this;
}

Row& Row::then(Millis delay, std::string step) {
  step_.next = Link{delay, std::move(step)};
  return *this;
}

Row& Row::add(Acts& to, const Acts& acts) {
  to.insert(to.end(), acts.begin(), acts.end());
  return *this;
}

Row& Row::pick(int frame, Acts acts) {
  Task& task = step_.tasks.emplace_back();
  task.carried = frame;
  task.onCarry = std::move(acts);
  return *this;
}

Row& Row::aim(decltype(Task::goal) goal, Acts acts) {
  // A goal goes to the task that `carry` opened; a row without one, as a plain tap, gets its task
  // here.
  if (step_.tasks.empty()) step_.tasks.emplace_back();
  step_.tasks.back().goal = std::move(goal);
  step_.tasks.back().onSuccess = std::move(acts);
  return *this;
}

Row& Row::leave(StrokeStep::Tool tool) {
  // Throws unless the last task's goal is a stroke.
  std::get<StrokeStep>(step_.tasks.back().goal).tool = tool;
  return *this;
}

}  // namespace tovila::cooking
