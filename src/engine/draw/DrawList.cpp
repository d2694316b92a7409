#include "engine/draw/DrawList.h"

#include "engine/Shapes.h"
#include "engine/draw/Fingerprint.h"
#include "engine/draw/Painter.h"

namespace tovila {
namespace {

constexpr double kLeastAlpha = 1.0 / 255;
// Smaller than this nothing can be seen, and Cairo fails on a bitmap that is shrunk much further.
constexpr double kLeastScale = 1.0 / 256;
constexpr int kFramesToRest = 4;
constexpr int kLeastToFlatten = 8;
constexpr double kLargestRaster = 4096;

bool paintsTheSame(const DrawStep& a, const DrawStep& b) {
  return a.matrix == b.matrix && a.box == b.box && a.alpha == b.alpha && a.flash == b.flash &&
         a.raster == b.raster && a.flat == b.flat && a.filters == b.filters &&
         (a.mask == 0) == (b.mask == 0);
}

std::uint64_t identity(const DrawStep& step) {
  return step.look * 2 + (step.kind == DrawStep::Kind::Layer ? 1 : 0);
}

// A raster at its own size is copied pixel for pixel, which is both sharp and fast.
Matrix snapped(const Matrix& matrix) {
  constexpr double kClose = 1e-3;
  const bool ownSize = std::abs(std::abs(matrix.a) - 1) < kClose &&
                       std::abs(matrix.d - 1) < kClose &&
                       std::abs(matrix.b) + std::abs(matrix.c) < kClose;
  return ownSize
             ? Matrix{std::round(matrix.a), 0, 0, 1, std::round(matrix.tx), std::round(matrix.ty)}
             : matrix;
}

bool isCopy(const Matrix& matrix) {
  return std::abs(matrix.a) == 1 && matrix.b == 0 && matrix.d == 1;
}

Matrix placing(const Raster& raster, const Matrix& matrix) {
  return snapped(matrix * Matrix::scaling(1 / raster.scale.x, 1 / raster.scale.y));
}

void addMerged(std::vector<Rect>& rects, Rect added) {
  if (added.empty()) return;
  for (auto other = rects.begin(); other != rects.end();) {
    if (other->grown(8).overlaps(added)) {
      added = added.united(*other);
      rects.erase(other);
      other = rects.begin();
    } else {
      ++other;
    }
  }
  rects.push_back(added);
}

}  // namespace

RasterKey rasterKey(std::shared_ptr<const Picture> picture, std::optional<Colour> colour,
                    const Matrix& view, double detail) {
  const Rect size = view.apply(picture->roughBounds());
  detail = std::min(detail, kLargestRaster / std::max(size.width, size.height));
  detail = std::max(std::round(detail * 4096), 1.0) / 4096;
  return {std::move(picture), colour, view.scaleX() * detail, view.scaleY() * detail};
}

DrawList::DrawList(const Node& root, const Matrix& view, const Rect& target, RasterCache& rasters,
                   const DrawList* before)
    : before_(before), view_(view), target_(target), rasters_(&rasters) {
  if (before) steps_.reserve(before->steps_.size());
  addContent(root, {view});
  before_ = nullptr;
  index_.reserve(steps_.size());
  for (std::size_t i = 0; i < steps_.size(); ++i) index_.emplace_back(identity(steps_[i]), i);
  std::ranges::sort(index_);
  std::ranges::sort(holders_, {}, &Holder::look);
}

const DrawStep* DrawList::find(const DrawStep& like) const {
  const auto found = std::ranges::lower_bound(index_, std::pair(identity(like), std::size_t{0}));
  return found != index_.end() && found->first == identity(like) ? &steps_[found->second] : nullptr;
}

Rect DrawList::addNode(const Node& node, const State& outer) {
  const State state{outer.matrix * node.toParent(), outer.detail * node.detail};
  const bool seen = node.visible && node.alpha * node.disguise.alpha >= kLeastAlpha;
  return seen && state.matrix.invertible() ? addContent(node, state) : Rect{};
}

Rect DrawList::addContent(const Node& node, const State& state) {
  const double alpha = std::min(node.alpha * node.disguise.alpha, 1.0);
  const Node* mask = node.mask();
  const bool needsLayer = mask || node.filters || node.disguise.flash > 0;
  const std::size_t start = steps_.size();
  if (needsLayer || alpha < 1) steps_.emplace_back();
  const std::size_t first = steps_.size();

  // A mask cuts a flat picture like any other content.
  const auto flat = addFlat(node, state);
  Rect box = flat ? *flat : addInside(node, state);
  if (first == start) return box;

  const std::size_t content = steps_.size() - first;
  if (!needsLayer && content == 1) {
    // One thing alone fades without a layer.
    steps_[start] = std::move(steps_.back());
    steps_[start].alpha *= alpha;
    steps_.pop_back();
    return box;
  }
  if (mask) box = box.intersected(addNode(*mask, state));
  if (box.empty()) {
    steps_.resize(start);
    return {};
  }
  if (node.filters && node.filters->glow)
    box = wholePixels(box.grown(node.filters->glow->radius * state.matrix.scaleX()));

  DrawStep& layer = steps_[start];
  layer.kind = DrawStep::Kind::Layer;
  layer.look = node.look();
  layer.matrix = state.matrix;
  layer.box = box.intersected(target_);
  layer.alpha = alpha;
  layer.flash = node.disguise.flash;
  layer.filters = node.filters;
  layer.content = content;
  layer.mask = steps_.size() - first - content;
  return layer.box;
}

Rect DrawList::addInside(const Node& node, const State& state) {
  Rect box = addShape(node, state);
  for (const auto& child : node.children())
    if (!child->isMask) box = box.united(addNode(*child, state));
  return box;
}

std::optional<Rect> DrawList::addFlat(const Node& node, const State& state) {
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
  if (!sharp && now.rested > (last->content == 0 ? 0 : kFramesToRest)) return std::nullopt;

  const Fingerprint print(node);
  if (print.pictures < kLeastToFlatten) return std::nullopt;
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
  const Rect area = wholePixels(node.boundsUnder(scaling)).grown(2);
  if (area.width * area.height > target_.width * target_.height) return nullptr;
  const DrawList none;
  DrawList inside;
  inside.before_ = &none;
  inside.view_ = view_;
  inside.target_ = area;
  inside.rasters_ = rasters_;
  inside.addInside(node, {scaling, detail});
  return std::make_shared<Raster>(
      Raster{flatten(inside, area), {area.x, area.y}, {scaling.a, scaling.d}});
}

Rect DrawList::addShape(const Node& node, const State& state) {
  if (!node.paints()) return {};
  if (std::min(state.matrix.scaleX(), state.matrix.scaleY()) < kLeastScale) return {};
  DrawStep step;
  step.box = wholePixels(state.matrix.apply(node.inkBounds())).grown(2).intersected(target_);
  if (step.box.empty()) return {};
  step.look = node.look();
  step.matrix = state.matrix;
  step.node = &node;
  if (const auto* sprite = node.asSprite()) aim(step, *sprite, state);
  return steps_.emplace_back(std::move(step)).box;
}

std::shared_ptr<RasterCache::Entry> DrawList::chooseRaster(DrawStep& step, const Sprite& sprite,
                                                           double detail) {
  const auto at = [&](double scale) {
    return rasters_->need(rasterKey(sprite.picture(), sprite.colour(), view_, scale));
  };
  if (!before_) return at(step.scale);
  const DrawStep* last = before_->find(step);
  if (!last) {
    provisional_ = true;
    return at(detail);
  }

  step.rested = std::abs(step.scale - last->scale) < 1e-9 ? last->rested + 1 : 0;
  // What is turned is never copied pixel for pixel, so a raster of about its size will do.
  const double fit = step.scale * view_.scaleX() / last->raster->key().scaleX;
  const bool sharp = step.matrix.b == 0 ? std::abs(fit - 1) < 1e-3 : fit > 0.6 && fit < 1.05;
  provisional_ = provisional_ || !sharp;
  if (!sharp && step.rested >= kFramesToRest) {
    if (auto exact = at(step.scale); exact->ready()) return exact;
  } else if (fit > 1.05 && step.scale <= detail) {
    return at(detail);
  }
  rasters_->keep(*last->raster);
  return last->raster;
}

void DrawList::aim(DrawStep& step, const Sprite& sprite, const State& state) {
  const Matrix own = view_.inverse() * state.matrix;
  step.kind = DrawStep::Kind::Sprite;
  step.scale = std::max(own.scaleX(), own.scaleY());
  step.raster = chooseRaster(step, sprite, state.detail);
  const RasterKey& key = step.raster->key();
  step.matrix = snapped(step.matrix * Matrix::scaling(1 / key.scaleX, 1 / key.scaleY));
}

std::vector<Rect> DrawList::changesSince(const DrawList& before) const {
  std::vector<bool> kept(before.steps_.size());
  std::vector<Rect> changes;
  const DrawStep* frontmost = before.steps_.data();
  const DrawStep* glowing = nullptr;  // the last layer whose halo follows its content
  for (const DrawStep& step : steps_) {
    if (step.filters && step.filters->glow) glowing = &step;
    const DrawStep* old = before.find(step);
    if (old) kept[old - before.steps_.data()] = true;
    if (old && old >= frontmost && paintsTheSame(step, *old)) {
      frontmost = old;
      continue;
    }
    if (old) addMerged(changes, old->box);
    addMerged(changes, glowing && &step <= glowing + glowing->content ? glowing->box : step.box);
  }
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (!kept[i]) addMerged(changes, before.steps_[i].box);
  return changes;
}

}  // namespace tovila
