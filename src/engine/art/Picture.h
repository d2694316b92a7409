// An SVG picture, or one part of it. It keeps only its source, so any thread may rasterise it.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Colour.h"
#include "engine/Geometry.h"
#include "engine/draw/Bitmap.h"

namespace tovila {

// A picture as pixels; `corner` is where the bitmap's top left lies from the picture's origin.
struct Raster {
  Bitmap bitmap;
  Point corner;
  Point scale;
};

class Picture {
 public:
  // `part` is the id of a group, or empty for the whole. Throws a `ContentError`.
  Picture(std::string file, std::string source, const std::string& part,
          std::shared_ptr<const std::string> styleSheet);

  const std::string& file() const { return file_; }
  const Rect& bounds() const;
  // Holds `bounds`, and is known without measuring a part.
  const Rect& roughBounds() const { return viewBox_; }
  // Whether something is drawn at this point.
  bool covers(Point point) const;
  Raster rasterise(double scaleX, double scaleY, std::optional<Colour> colour) const;
  // The same in steps, so that threads can each draw some rows of one raster.
  Raster blankRaster(double scaleX, double scaleY) const;
  void drawRows(const Raster& raster, int top, int bottom, std::optional<Colour> colour) const;

 private:
  // A coarse map of where the picture is drawn.
  struct Silhouette {
    double scale = 1;
    Rect area;
    std::vector<bool> drawn;
  };

  const Silhouette& silhouette() const;

  std::string file_;
  std::string source_;
  std::string part_;
  std::shared_ptr<const std::string> styleSheet_;
  Rect viewBox_;
  mutable std::once_flag measured_;
  mutable Rect partBounds_;
  mutable std::optional<Silhouette> silhouette_;
};

}  // namespace tovila
