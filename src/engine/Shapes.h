// The nodes that have a simple shape of their own.
#pragma once

#include <optional>

#include "engine/Node.h"
#include "engine/art/Picture.h"
#include "engine/draw/Bitmap.h"

namespace tovila {

// Shows an SVG picture. The renderer draws it from its cache of rasters.
class Sprite : public Node {
 public:
  explicit Sprite(std::shared_ptr<const Picture> picture, std::optional<Colour> colour = {})
      : picture_(std::move(picture)), colour_(colour) {}

  const std::shared_ptr<const Picture>& picture() const { return picture_; }
  std::optional<Colour> colour() const { return colour_; }

  const Sprite* asSprite() const override { return this; }
  Rect shapeBounds() const override { return picture_->bounds(); }
  bool shapeCovers(Point point) const override { return picture_->covers(point); }
  bool paints() const override { return true; }

 private:
  std::shared_ptr<const Picture> picture_;
  std::optional<Colour> colour_;
};

// An unseen rectangle that has bounds and takes presses.
class Zone : public Node {
 public:
  explicit Zone(const Rect& rect) : area(rect) {}

  Rect area;

  Rect shapeBounds() const override { return area; }
};

// A filled rectangle, perhaps with round corners.
class Box : public Node {
 public:
  Box(const Rect& area, Colour colour, double radius = 0)
      : area_(area), colour_(colour), radius_(radius) {}

  Rect shapeBounds() const override { return area_; }
  Rect solidBounds() const override;
  bool paints() const override { return true; }
  void paint(cairo_t* canvas, double opacity) const override;

 private:
  Rect area_;
  Colour colour_;
  double radius_;
};

// Shows a bitmap stretched over an area.
class Image : public Node {
 public:
  Image(Bitmap bitmap, const Rect& area) : bitmap_(std::move(bitmap)), area_(area) {}

  Rect shapeBounds() const override { return area_; }
  bool paints() const override { return true; }
  void paint(cairo_t* canvas, double opacity) const override;

 private:
  Bitmap bitmap_;
  Rect area_;
};

}  // namespace tovila
