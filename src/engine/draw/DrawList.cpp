/*
 * Walks the node tree back to front and writes it down as a flat run of paint steps, each with the
 * box it may touch. A layer's step stands before its content and mask, so its place is reserved
 * first and filled in once they are added. With an earlier list at hand, a sprite is matched to
 * its last step to decide whether it keeps that raster. The index is sorted last, so `find` needs
 * a finished list.
 */
#include "engine/draw/DrawList.h"

#include <algorithm>

#include "engine/Shapes.h"

namespace tovila {
namespace {

constexpr double kLeastAlpha = 1.0 / 255;
// Smaller than this nothing can be seen, and Cairo fails on a bitmap that is shrunk much further.
constexpr double kLeastScale = 1.0 / 256;

// The whole pixels that lie within an upright rectangle once it is placed.
Rect pixelsWithin(const Rect& area, const Matrix& matrix) {
  // Rounds inward, unlike `wholePixels`: edges at 2.3 and 7.8 give 3 to 7. A turned or skewed area
  // is no upright rectangle, so it yields nothing.
  if (area.empty() || matrix.b != 0 || matrix.c != 0) return {};
  const Rect placed = matrix.apply(area);
  return Rect::between(std::ceil(placed.x), std::ceil(placed.y), std::floor(placed.right()),
                       std::floor(placed.bottom()));
}

// A node's layer and the step for its own picture share one look, so the lowest bit tells them
// apart: look 7 gives 15 for the layer and 14 for the other.
std::uint64_t identity(const DrawStep& step) {
  return step.look * 2 + (step.kind == DrawStep::Kind::Layer ? 1 : 0);
}

// The content's box, grown by the halo and the shadow that its filters add round it.
Rect spreadBy(const Filters& filters, const Rect& box, double scale) {
  Rect spread = filters.glow ? box.grown(filters.glow->radius * scale) : box;
  if (const auto& shadow = filters.shadow) {
    const Rect cast = box.grown(shadow->radius * scale);
    spread = spread.united(
        {cast.x + shadow->dx * scale, cast.y + shadow->dy * scale, cast.width, cast.height});
  }
  return spread;
}

}  // namespace

Matrix snapped(const Matrix& matrix) {
  constexpr double kClose = 1e-3;
  const bool ownSize = std::abs(std::abs(matrix.a) - 1) < kClose &&
                       std::abs(matrix.d - 1) < kClose &&
                       std::abs(matrix.b) + std::abs(matrix.c) < kClose;
  return ownSize
             ? Matrix{std::round(matrix.a), 0, 0, 1, std::round(matrix.tx), std::round(matrix.ty)}
             : matrix;
}

DrawList::DrawList(const Node& root, const Matrix& view, const Rect& target, RasterCache& rasters,
                   const DrawList* before)
    : before_(before), view_(view), target_(target), rasters_(&rasters) {
  if (before) steps_.reserve(before->steps_.size());
  // Starting from `addContent` leaves out the root's own placement and visibility, though its
  // alpha still counts. `before` is needed only during this walk, so the pointer is dropped after
  // it.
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
  const double alpha = node.alpha * node.disguise.alpha;
  const State state{outer.matrix * node.drawnToParent(), outer.detail * node.detail,
                    outer.alpha * alpha};
  const bool seen = node.visible && alpha >= kLeastAlpha;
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
  const auto flat = addCrowd(node, state);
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
  // The mask's steps must follow the content's, since a layer finds both by count. A mask that
  // shows nothing empties the box, and then the content is dropped too.
  if (mask) box = box.intersected(addNode(*mask, state));
  if (box.empty()) {
    steps_.resize(start);
    return {};
  }
  if (node.filters && node.filters->spreads())
    box = wholePixels(spreadBy(*node.filters, box, state.matrix.scaleX()));

  // Taken only now, because adding steps may move the vector's storage.
  DrawStep& layer = steps_[start];
  layer.kind = DrawStep::Kind::Layer;
  layer.look = node.look();
  layer.matrix = state.matrix;
  layer.box = box.intersected(target_);
  layer.alpha = alpha;
  layer.flash = node.disguise.flash;
  layer.filters = node.filters;
  layer.content = content;
  // With the layer at 5, its content at 6 to 8 and a mask at 9, `first` is 6 and the size 10,
  // which gives content 3 and mask 1.
  layer.mask = steps_.size() - first - content;
  return layer.box;
}

Rect DrawList::addInside(const Node& node, const State& state) {
  Rect box = addShape(node, state);
  ++depth_;
  for (const auto& child : node.children()) {
    if (child->isMask) continue;
    // A node in front is put off with its parent's state and is left out of this box. Direct
    // children of the root are drawn in their turn.
    if (child->inFront && depth_ > 1) {
      inFront_.emplace_back(child.get(), state);
      continue;
    }
    const std::size_t waiting = inFront_.size();
    box = box.united(addNode(*child, state));
    // What each part of the stage (the game, an overlay) holds in front ends that part.
    if (depth_ == 1)
      while (inFront_.size() > waiting) {
        // Copied before the erase, since drawing it may queue more nodes and move the storage.
        // Those join the end and are drawn by the same loop.
        const auto [front, outer] = inFront_[waiting];
        inFront_.erase(inFront_.begin() + static_cast<std::ptrdiff_t>(waiting));
        box = box.united(addInFront(*front, outer));
      }
  }
  --depth_;
  return box;
}

Rect DrawList::addInFront(const Node& node, const State& outer) {
  const std::size_t start = steps_.size();
  const Rect box = addNode(node, outer);
  if (outer.alpha < 1)
    for (std::size_t i = start; i < steps_.size();) {
      // The node has left the layers of its holders, so their alphas, say 0.5 and 0.8, are applied
      // here as 0.4. Steps inside a layer are passed over, as the layer fades them.
      steps_[i].alpha *= outer.alpha;
      const bool layer = steps_[i].kind == DrawStep::Kind::Layer;
      i += 1 + (layer ? steps_[i].content + steps_[i].mask : 0);
    }
  return box;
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
  step.solid = pixelsWithin(node.solidBounds(), state.matrix).intersected(target_);
  if (const auto* sprite = node.asSprite()) attachRaster(step, *sprite, state);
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

  // The first frame at a new scale counts 0, so the fifth in a row is the first that may ask for
  // an exact raster, if the last one is not sharp.
  step.rested = std::abs(step.scale - last->scale) < 1e-9 ? last->rested + 1 : 0;
  // What is turned is never copied pixel for pixel, so a raster of about its size will do.
  const double fit = step.scale * view_.scaleX() / last->raster->key().scaleX;
  // A wanted scale of 0.8 against a raster at 1 gives a fit of 0.8: too far off when upright, good
  // enough when turned.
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

void DrawList::attachRaster(DrawStep& step, const Sprite& sprite, const State& state) {
  const Matrix own = view_.inverse() * state.matrix;
  step.kind = DrawStep::Kind::Sprite;
  step.scale = std::max(own.scaleX(), own.scaleY());
  step.raster = chooseRaster(step, sprite, state.detail);
  const RasterKey& key = step.raster->key();
  // The matrix now starts from raster pixels: a sprite drawn at 1.5 from a raster made at 1.5 ends
  // up at 1, and `snapped` then moves it to whole pixels.
  step.matrix = snapped(step.matrix * Matrix::scaling(1 / key.scaleX, 1 / key.scaleY));
  // Copied pixel for pixel, an opaque part of the raster hides what lies under it.
  const Matrix& placed = step.matrix;
  const bool copied = std::abs(placed.a) == 1 && placed.b == 0 && placed.c == 0 && placed.d == 1;
  if (copied && step.raster->ready())
    step.solid = pixelsWithin(step.raster->opaqueRows(), placed).intersected(target_);
}

}  // namespace tovila
