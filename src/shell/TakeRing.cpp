#include "shell/TakeRing.h"

#include "engine/Filters.h"

namespace tovila {

void TakeRing::ring(Node& thing) {
  // The light of the ring round a shop's wanted good.
  static const auto kRing = std::make_shared<const Filters>(
      Filters{.glow = Glow{.colour = Colour{0xFFA81F}, .radius = 12}});
  clear();
  own_ = thing.filters;
  thing.filters = kRing;
  ringed_ = thing.weak_from_this();
}

void TakeRing::clear() {
  if (const auto thing = ringed_.lock()) thing->filters = std::move(own_);
  own_.reset();
  ringed_.reset();
}

}  // namespace tovila
