#include "pages/decoration/Lesson.h"

#include <cmath>
#include <limits>

namespace tovila {

// Up and down alone: the panel may still be flying in from the side.
std::size_t optionAtLessonStart(const Node& lesson, std::span<const Node* const> options) {
  const double start = lesson.child("start").toStage().apply(Point{}).y;
  std::size_t nearest = 0;
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < options.size(); ++i) {
    const double off = std::abs(options[i]->stageBounds().centre().y - start);
    if (off < best) {
      best = off;
      nearest = i;
    }
  }
  return nearest;
}

}  // namespace tovila
