// Easing curves, shared by keyframes, tweens and transitions.
#pragma once

#include <optional>
#include <string_view>

namespace tovila {

// `Out` is the quadratic and `Strong` the quintic ease-out.
enum class Ease : unsigned char { Linear, Smooth, In, Out, Strong, Back, Bounce, Hold };

// Maps progress from 0 to 1 onto the curve, which starts on 0 and ends exactly on 1.
double eased(Ease ease, double progress);
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace tovila
