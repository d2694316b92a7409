#include "engine/draw/Painter.h"

#include <cairo.h>

#include <span>

#include "engine/draw/PixelFilters.h"
#include "engine/draw/Turned.h"

namespace tovila {
namespace {

using Steps = std::span<const DrawStep>;

void paintSteps(cairo_t* canvas, Steps steps, const Rect& area);

void clipTo(cairo_t* canvas, const Rect& area) {
  cairo_rectangle(canvas, area.x, area.y, area.width, area.height);
  cairo_clip(canvas);
}

void paintSprite(cairo_t* canvas, const DrawStep& step, const Rect& part) {
  const Raster& raster = step.flat ? *step.flat : step.raster->raster();
  if (raster.bitmap.empty()) return;
  if (step.matrix.b != 0 || step.matrix.c != 0)
    return paintTurned(canvas, part, raster.bitmap,
                       step.matrix * Matrix::translation(raster.corner), step.alpha);
  transform(canvas, step.matrix);
  cairo_set_source_surface(canvas, raster.bitmap.surface(), raster.corner.x, raster.corner.y);
  // The default filter is many times slower when it shrinks.
  cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(canvas, step.alpha);
}

void paintShape(cairo_t* canvas, const DrawStep& step) {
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
  // A halo depends on pixels beyond the area that is being repainted.
  if (layer.filters && layer.filters->glow) area = layer.box;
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
  for (std::size_t i = 0; i < steps.size(); i += 1 + steps[i].content + steps[i].mask) {
    const DrawStep& step = steps[i];
    const Rect part = step.box.intersected(area);
    if (part.empty()) continue;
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
  }
}

}  // namespace

Bitmap flatten(const DrawList& list, const Rect& area) { return paintApart(list.steps(), area); }

void paint(const DrawList& list, const Bitmap& target, const Rect& area) {
  const Canvas canvas = target.canvas();
  clipTo(canvas.get(), area);
  setSource(canvas.get(), kCream);
  cairo_paint(canvas.get());
  paintSteps(canvas.get(), list.steps(), area);
}

}  // namespace tovila
