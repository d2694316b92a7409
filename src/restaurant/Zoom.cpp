/*
 * Tweens the whole game clip to a close-up and back over half a second, from the scale saved at
 * construction, and gives its `corner` child the opposite change.
 */
#include "restaurant/Zoom.h"

#include <utility>

namespace tovila {
namespace {

constexpr Point kCloseUp{-200, -100};
constexpr Millis kZoomTime = 500ms;

}  // namespace

Zoom::Zoom(Scope& scope, Node& bgclip, double growth)
    : scope_(scope),
      bgclip_(bgclip),
      bgclipscalex_(bgclip.scaleX),
      bgclipscaley_(bgclip.scaleY),
      growth_(growth) {}

void Zoom::in() {
  close_ = true;
  tweenTo(kCloseUp, growth_);
}

void Zoom::out() {
  if (std::exchange(close_, false)) tweenTo({}, 0);
}

void Zoom::tweenTo(Point place, double growth) {
  const double scaleX = bgclipscalex_ + growth;
  const double scaleY = bgclipscaley_ + growth;
  scope_.tween(
      bgclip_,
      {.x = place.x, .y = place.y, .scaleX = scaleX, .scaleY = scaleY, .duration = kZoomTime});
  // Undoes the move above for the corner: with a base scale of 1 and a growth of 0.3 it goes to x
  // 200 / 1.3, which the clip's own -200 and 1.3 bring back to 0.
  scope_.tween(bgclip_.child("corner"), {.x = -place.x / scaleX,
                                         .y = -place.y / scaleY,
                                         .scaleX = bgclipscalex_ / scaleX,
                                         .scaleY = bgclipscaley_ / scaleY,
                                         .duration = kZoomTime});
}

}  // namespace tovila
