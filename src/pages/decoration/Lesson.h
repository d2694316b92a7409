// The showing hand of the decoration screens drags an option from the top place of the open strip
// to the dessert, before the first topping and after each one.
#pragma once

#include <cstddef>
#include <span>

#include "engine/Node.h"

namespace tovila {

// Which of the strip's `options` stands where the hand's drag starts; once the strip has scrolled,
// that is another than the first.
std::size_t optionAtLessonStart(const Node& lesson, std::span<const Node* const> options);

}  // namespace tovila
