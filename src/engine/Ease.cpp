/*
 * Turns linear progress into eased progress, and finds a curve by its name. The ends are answered
 * before a curve is chosen, so they are exact whatever the formulas round to.
 */
#include "engine/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace tovila {
namespace {

// A fall that ends in three ever smaller hops.
double bounce(double t) {
  // A parabola whose lowest value, `top`, is at `middle` / 2.75. Neighbouring arcs meet at 1: at t
  // = 1 / 2.75 the first gives 1, and the second 0.25 + 0.75.
  const auto arc = [t](double middle, double top) {
    return 7.5625 * std::pow(t - middle / 2.75, 2) + top;
  };
  if (t < 1 / 2.75) return arc(0, 0);
  if (t < 2 / 2.75) return arc(1.5, 0.75);
  if (t < 2.5 / 2.75) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

}  // namespace

double eased(Ease ease, double progress) {
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  const double left = 1 - progress;
  switch (ease) {
    case Ease::Linear: return progress;
    case Ease::Smooth: return (1 - std::cos(progress * std::numbers::pi)) / 2;
    case Ease::In: return progress * progress;
    case Ease::Out: return 1 - left * left;
    case Ease::Strong: return 1 - std::pow(left, 5);
    // Overshoots before it settles: progress 0.5 gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
    case Ease::Back: return 1 - left * left * (2.7 * left - 1.7);
    case Ease::Bounce: return bounce(progress);
    case Ease::Hold: return 0;
  }
  return progress;
}

std::optional<Ease> easeNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, Ease> kNames[] = {
      {"linear", Ease::Linear}, {"smooth", Ease::Smooth}, {"in", Ease::In},
      {"out", Ease::Out},       {"strong", Ease::Strong}, {"back", Ease::Back},
      {"bounce", Ease::Bounce}, {"hold", Ease::Hold},
  };
  for (const auto& [known, ease] : kNames)
    if (known == name) return ease;
  return std::nullopt;
}

}  // namespace tovila
