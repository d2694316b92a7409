/*
 * Finds rows of the recipe's table by name, position or carried frame, and joins several tables
 * into one.
 */
#include "pages/cooking/Recipe.h"

#include <algorithm>

#include "engine/ContentError.h"

namespace tovila::cooking {

const CookingStep& Recipe::stepNamed(std::string_view name) const {
  const auto found = std::ranges::find(steps, name, &CookingStep::name);
  if (found == steps.end()) throw ContentError(clip, "has no step \"" + std::string(name) + '"');
  return *found;
}

// `step` must be an element of `steps`, not a copy, as its address gives its index: of 5 rows,
// index 2 leads to 3, and index 4 throws.
const CookingStep& Recipe::stepAfter(const CookingStep& step) const {
  const auto next = static_cast<std::size_t>(&step - steps.data()) + 1;
  if (next == steps.size()) throw ContentError(clip, "has no step after \"" + step.name + '"');
  return steps[next];
}

const Task* Recipe::taskCarrying(int frame) const {
  for (const CookingStep& step : steps)
    for (const Task& task : step.tasks)
      if (task.carried == frame) return &task;
  return nullptr;
}

// The order counts: an unnamed link in a station's last row leads to the next station's first.
Steps chain(std::initializer_list<Steps> stations) {
  Steps steps;
  for (const Steps& station : stations) steps.insert(steps.end(), station.begin(), station.end());
  return steps;
}

}  // namespace tovila::cooking
