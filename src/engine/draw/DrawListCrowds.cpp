// A crowd of pictures, such as a decorated dessert, is painted together when it moves as one. It
// stays a single flat picture until it changes, or rests at another size.
#include <algorithm>
#include <tuple>

#include "engine/draw/DrawList.h"
#include "engine/draw/Fingerprint.h"
#include "engine/draw/Painter.h"

namespace tovila {
namespace {

constexpr int kSmallestCrowd = 8;

bool isCopy(const Matrix& matrix) {
  return std::abs(matrix.a) == 1 && matrix.b == 0 && matrix.d == 1;
}

Matrix placing(const Raster& raster, const Matrix& matrix) {
  return snapped(matrix * Matrix::scaling(1 / raster.scale.x, 1 / raster.scale.y));
}

}  // namespace

std::optional<Rect> DrawList::addCrowd(const Node& node, const State& state) {
  if (!before_ || node.children().empty()) return std::nullopt;
  Holder& now = holders_.emplace_back(
      Holder{node.look(), state.matrix, node.alpha * node.disguise.alpha, node.disguise.flash});
  const auto last = std::ranges::lower_bound(before_->holders_, now.look, {}, &Holder::look);
  if (last == before_->holders_.end() || last->look != now.look) return std::nullopt;
  // A frame is also drawn between ticks, so one frame without a move is no rest yet.
  const bool still = std::tie(now.matrix, now.alpha, now.flash) ==
                     std::tie(last->matrix, last->alpha, last->flash);
  now.rested = still ? last->rested + 1 : 0;
  const bool sharp = last->flat && isCopy(placing(*last->flat, state.matrix));
  // Only a node that has been moving has a fingerprint, and only that is given time to rest.
  if (!sharp && now.rested > (last->content == 0 ? 0 : kFramesToRest)) return std::nullopt;

  const Fingerprint print(node);
  if (print.pictures < kSmallestCrowd) return std::nullopt;
  now.content = print.content;
  if (now.content != last->content) return std::nullopt;
  now.flat = last->flat ? last->flat : flattened(node, state.detail);
  if (!now.flat) return std::nullopt;

  provisional_ = provisional_ || !sharp;
  const auto& [bitmap, corner, scale] = *now.flat;
  DrawStep step{.kind = DrawStep::Kind::Sprite,
                .look = node.look(),
                .matrix = placing(*now.flat, state.matrix),
                .flat = now.flat};
  const Rect pixels{corner.x, corner.y, 1.0 * bitmap.width(), 1.0 * bitmap.height()};
  step.box = wholePixels(step.matrix.apply(pixels)).grown(2).intersected(target_);
  return step.box.empty() ? Rect{} : steps_.emplace_back(std::move(step)).box;
}

std::shared_ptr<const Raster> DrawList::flattened(const Node& node, double detail) const {
  const Matrix scaling = view_ * Matrix::scaling(detail, detail);
  // What is held is drawn larger than its bounds.
  const Rect area =
      wholePixels(node.boundsUnder(scaling).united(node.drawnUnder(scaling))).grown(2);
  if (area.width * area.height > target_.width * target_.height) return nullptr;
  // After an empty list every sprite takes the raster that was prepared for it.
  const DrawList none;
  DrawList inside;
  inside.before_ = &none;
  inside.view_ = view_;
  inside.target_ = area;
  inside.rasters_ = rasters_;
  inside.addInside(node, {scaling, detail});
  // Until its rasters are ready, the crowd is painted as it was.
  if (mustWait(inside, area)) return nullptr;
  return std::make_shared<Raster>(
      Raster{flatten(inside, area), {area.x, area.y}, {scaling.a, scaling.d}});
}

}  // namespace tovila
