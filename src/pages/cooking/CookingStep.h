// One row of a recipe's table: what the step does by itself, what it then asks of the player, and
// how the chain goes on. docs/cooking.md shows a row of every kind.
#pragma once

#include <source_location>
#include <variant>

#include "pages/cooking/Acts.h"

namespace tovila::cooking {

// What must be pressed.
struct Prompt {
  int hint = 1;
  std::string pressed;  // a zone of that hint frame, or a prop
};

struct TapStep {};
struct DragStep {
  int hint = 1;
  std::string target;  // a zone of that hint frame, or a prop
};
struct StrokeStep {
  enum class Tool { Parked, Kept, KeptWithArrow, Idle };
  int arrow = 1;
  Tool tool = Tool::Parked;  // what becomes of it afterwards
};
struct TraceStep {
  int line = 1;
};
struct RubStep {
  int hint = 1;
  std::string area;
  std::string fill;
};

// One thing that the player does.
struct Task {
  int carried = 0;  // the frame that goes on the pointer for it; 0 leaves the pointer as it is
  Acts onCarry;
  std::variant<TapStep, DragStep, StrokeStep, TraceStep, RubStep> goal;
  Acts onSuccess;  // of a rub: on each move that counts
  std::optional<Acts> onMiss;
};

struct Link {
  Millis delay{};
  std::string step;  // or empty for the next row
};

struct CookingStep {
  std::string name;
  std::source_location row;  // where the table writes it
  Acts acts;
  std::optional<Prompt> prompted;
  std::vector<Task> tasks;   // more than one only in a chained drop
  std::optional<Link> next;  // without one, a clip calls the next step
};

// Writes a `CookingStep`, clause by clause.
class Row {
 public:
  Row(std::string name, std::source_location row) : step_{std::move(name), row} {}
  operator CookingStep() { return std::move(step_); }

  // What the step does by itself: silently, or with the swish of props coming and going.
  Row& does(const auto&... acts) { return add(step_.acts, {acts...}); }
  Row& does(const Acts& acts) { return add(step_.acts, acts); }
  Row& arranges(const auto&... acts) { return does(sound(dressupsound), acts...); }

  Row& prompt(int hint, std::string pressed);
  Row& tap(const auto&... acts) { return aim(TapStep{}, {acts...}); }
  // After a prompt the press picks the item up; without one the step puts it on the pointer.
  Row& carry(int frame, const auto&... acts) { return pick(frame, {acts...}); }

  Row& dropOn(int hint, std::string target, const auto&... acts) {
    return aim(DragStep{hint, std::move(target)}, {acts...});
  }
  // Without this clause an item that is let go elsewhere stays on the pointer.
  Row& onMiss(const auto&... acts) { return add(step_.tasks.back().onMiss.emplace(), {acts...}); }

  Row& stroke(int arrow, const auto&... acts) { return aim(StrokeStep{arrow}, {acts...}); }
  // Unless the row says one of these, the tool is parked after its stroke.
  Row& keepTool() { return leave(StrokeStep::Tool::Kept); }
  Row& keepToolAndArrow() { return leave(StrokeStep::Tool::KeptWithArrow); }
  Row& idleTool() { return leave(StrokeStep::Tool::Idle); }

  Row& trace(int line, const auto&... acts) { return aim(TraceStep{line}, {acts...}); }
  // Each move over the area runs the acts and takes the fill one frame on, up to its last.
  Row& rub(int hint, std::string area, std::string fill, const auto&... acts) {
    return aim(RubStep{hint, std::move(area), std::move(fill)}, {acts...});
  }

  // The delay counts from the player's success, or from the step itself if it asks for nothing.
  // Without a step, the chain goes on to the next row of the table.
  Row& then(Millis delay, std::string step = {});

 private:
  Row& add(Acts& to, const Acts& acts);
  Row& pick(int frame, Acts acts);
  Row& aim(decltype(Task::goal) goal, Acts acts);
  Row& leave(StrokeStep::Tool tool);

  CookingStep step_;
};

inline Row step(std::string name, std::source_location row = std::source_location::current()) {
  return {std::move(name), row};
}

using Steps = std::vector<CookingStep>;

}  // namespace tovila::cooking
