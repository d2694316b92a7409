// Draws the display tree: into a window's pixels, repainting only what has changed, or into a new
// bitmap for a saved picture, a printout or a test.
#pragma once

#include <vector>

#include "engine/art/ClipDefinition.h"
#include "engine/draw/DrawList.h"

namespace tovila {

class Renderer {
 public:
  // The stage is stretched over the whole target, which is painted afresh on the next `draw`.
  void setTarget(Bitmap target);
  // Returns the rectangles of pixels that were repainted: none when nothing has changed.
  std::vector<Rect> draw(const Node& stage);
  // Starts rasterising the clip's pictures in the background, if there is a target.
  void prepare(const ClipDefinition& clip);

  // Draws `area`, in the node's own units, stretched over a bitmap of the given size.
  Bitmap capture(const Node& node, const Rect& area = kStageRect, int width = kStageWidth,
                 int height = kStageHeight);

 private:
  RasterCache rasters_;
  Bitmap target_;
  Matrix view_;
  DrawList shown_;
  std::uint64_t fingerprint_ = 0;
  bool stale_ = true;
};

}  // namespace tovila
