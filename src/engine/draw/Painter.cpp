#include "engine/draw/Painter.h"

#include <cairo.h>

#include <mutex>
#include <span>

#include "engine/draw/PixelFilters.h"
#include "engine/draw/Turned.h"

namespace tovila {
namespace {

using Steps = std::span<const DrawStep>;

void paintSteps(cairo_t* canvas, Steps steps, const Rect& area);

bool turned(const DrawStep& step) {
  return step.kind == DrawStep::Kind::Sprite && (step.matrix.b != 0 || step.matrix.c != 0);
}

// Leaves out of `part` what `cover` hides, where what remains is still one rectangle.
Rect uncovered(const Rect& part, const Rect& cover) {
  if (!cover.overlaps(part)) return part;
  const bool across = cover.x <= part.x && cover.right() >= part.right();
  const bool down = cover.y <= part.y && cover.bottom() >= part.bottom();
  if (across && down) return {};
  if (across && cover.y <= part.y)
    return Rect::between(part.x, cover.bottom(), part.right(), part.bottom());
  if (across && cover.bottom() >= part.bottom())
    return Rect::between(part.x, part.y, part.right(), cover.y);
  if (down && cover.x <= part.x)
    return Rect::between(cover.right(), part.y, part.right(), part.bottom());
  if (down && cover.right() >= part.right())
    return Rect::between(part.x, part.y, cover.x, part.bottom());
  return part;
}

// Walks the steps of one picture, front to back among themselves, giving each the part of `area`
// that it must paint: what no opaque step in front of it hides.
void forEachSeen(Steps steps, const Rect& area, const auto& visit) {
  std::vector<Rect> covers;  // of the steps from here on
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < steps.size(); i += 1 + steps[i].content + steps[i].mask)
    order.push_back(i);
  std::vector<Rect> parts(order.size());
  for (std::size_t n = order.size(); n-- > 0;) {
    const DrawStep& step = steps[order[n]];
    const Rect whole = step.box.intersected(area);
    Rect part = whole;
    for (const Rect& cover : covers) part = uncovered(part, cover);
    // A turned picture is sampled from the corner of what it paints, so it is painted whole.
    parts[n] = part.empty() || !turned(step) ? part : whole;
    if (step.alpha >= 1 && step.solid.overlaps(area))
      covers.push_back(step.solid.intersected(area));
  }
  for (std::size_t n = 0; n < order.size(); ++n)
    if (!parts[n].empty()) visit(order[n], parts[n]);
}

void clipTo(cairo_t* canvas, const Rect& area) {
  cairo_rectangle(canvas, area.x, area.y, area.width, area.height);
  cairo_clip(canvas);
}

void paintSprite(cairo_t* canvas, const DrawStep& step, const Rect& part) {
  const Raster& raster = step.flat ? *step.flat : step.raster->raster();
  if (raster.bitmap.empty()) return;
  if (turned(step))
    return paintTurned(canvas, part, raster.bitmap,
                       step.matrix * Matrix::translation(raster.corner), step.alpha);
  transform(canvas, step.matrix);
  cairo_set_source_surface(canvas, raster.bitmap.surface(), raster.corner.x, raster.corner.y);
  // The default filter is many times slower when it shrinks.
  cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(canvas, step.alpha);
}

void paintShape(cairo_t* canvas, const DrawStep& step) {
  // Text is laid out lazily, by a library that allows only one thread at a time.
  static std::mutex oneAtATime;
  const std::lock_guard lock(oneAtATime);
  transform(canvas, step.matrix);
  step.node->paint(canvas, step.alpha);
}

Bitmap paintApart(Steps steps, const Rect& area) {
  Bitmap bitmap(static_cast<int>(area.width), static_cast<int>(area.height));
  const Canvas canvas = bitmap.canvas();
  cairo_translate(canvas.get(), -area.x, -area.y);
  paintSteps(canvas.get(), steps, area);
  return bitmap;
}

void overlay(const Bitmap& bitmap, cairo_operator_t how, const auto& chooseSource) {
  const Canvas canvas = bitmap.canvas();
  cairo_set_operator(canvas.get(), how);
  chooseSource(canvas.get());
  cairo_paint(canvas.get());
}

void paintLayer(cairo_t* canvas, const DrawStep& layer, Steps inner, Rect area) {
  // A halo or a shadow depends on pixels beyond the area that is being repainted, as far as the
  // filters reach, but no further: a band paints little more than its own rows.
  if (layer.filters && layer.filters->spreads())
    area = wholePixels(area.grown(reachOf(*layer.filters, layer.matrix.scaleX())))
               .intersected(layer.box);
  const Bitmap picture = paintApart(inner.first(layer.content), area);
  if (layer.mask > 0) {
    const Bitmap mask = paintApart(inner.subspan(layer.content), area);
    overlay(picture, CAIRO_OPERATOR_DEST_IN,
            [&](cairo_t* on) { cairo_set_source_surface(on, mask.surface(), 0, 0); });
  }
  if (layer.filters) applyFilters(picture, *layer.filters, layer.matrix.scaleX());
  if (layer.flash > 0)
    overlay(picture, CAIRO_OPERATOR_ATOP,
            [&](cairo_t* on) { cairo_set_source_rgba(on, 1, 1, 1, layer.flash); });
  cairo_set_source_surface(canvas, picture.surface(), area.x, area.y);
  cairo_paint_with_alpha(canvas, layer.alpha);
}

void paintSteps(cairo_t* canvas, Steps steps, const Rect& area) {
  forEachSeen(steps, area, [&](std::size_t i, const Rect& part) {
    const DrawStep& step = steps[i];
    cairo_save(canvas);
    clipTo(canvas, part);
    switch (step.kind) {
      case DrawStep::Kind::Sprite: paintSprite(canvas, step, part); break;
      case DrawStep::Kind::Shape: paintShape(canvas, step); break;
      case DrawStep::Kind::Layer:
        paintLayer(canvas, step, steps.subspan(i + 1, step.content + step.mask), part);
        break;
    }
    cairo_restore(canvas);
  });
}

bool mustWait(Steps steps, const Rect& area) {
  bool waits = false;
  forEachSeen(steps, area, [&](std::size_t i, Rect part) {
    const DrawStep& step = steps[i];
    if (step.filters && step.filters->spreads()) part = step.box;
    waits = waits || (step.raster && !step.raster->ready()) ||
            (step.kind == DrawStep::Kind::Layer &&
             (mustWait(steps.subspan(i + 1, step.content), part) ||
              mustWait(steps.subspan(i + 1 + step.content, step.mask), part)));
  });
  return waits;
}

}  // namespace

Bitmap flatten(const DrawList& list, const Rect& area) { return paintApart(list.steps(), area); }

bool mustWait(const DrawList& list, const Rect& area) { return mustWait(list.steps(), area); }

void paint(const DrawList& list, const Bitmap& target, const Rect& area) {
  const Canvas canvas = target.canvas();
  // The ground is painted only where nothing opaque will be painted over it.
  Rect ground = area;
  const Steps steps = list.steps();
  for (std::size_t i = 0; i < steps.size(); i += 1 + steps[i].content + steps[i].mask)
    if (steps[i].alpha >= 1) ground = uncovered(ground, steps[i].solid);
  if (!ground.empty()) {
    cairo_save(canvas.get());
    clipTo(canvas.get(), ground);
    setSource(canvas.get(), kCream);
    cairo_paint(canvas.get());
    cairo_restore(canvas.get());
  }
  clipTo(canvas.get(), area);
  paintSteps(canvas.get(), steps, area);
}

}  // namespace tovila
