// Draws the display tree: into a window's pixels, repainting only what has changed, or into a new
// bitmap for a saved picture, a printout or a test.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/art/ClipDefinition.h"
#include "engine/draw/Bands.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Fingerprint.h"

namespace tovila {

class Renderer {
 public:
  // The stage is stretched over the whole target, which is painted afresh on the next `draw`.
  void setTarget(Bitmap target);
  // A frame whose pictures are still being rasterised is put off, for up to this long, rather than
  // waited for: the target keeps the last frame meanwhile. None by default.
  void setPatience(std::chrono::milliseconds patience) { patience_ = patience; }
  // Returns the rectangles of pixels that were repainted: none when nothing has changed, or when
  // the frame has been put off.
  std::vector<Rect> draw(const Node& stage);
  // Has the clip's pictures rasterised in the background, if there is a target, once the next
  // frame has asked for its own and if there is room for them.
  void prepare(const ClipDefinition& clip);

  // Draws `area`, in the node's own units, stretched over a bitmap of the given size.
  Bitmap capture(const Node& node, const Rect& area = kStageRect, int width = kStageWidth,
                 int height = kStageHeight);

 private:
  bool putOff(const DrawList& list, const std::vector<Rect>& changes);
  void prepareAhead();

  RasterCache rasters_;
  std::vector<RasterKey> ahead_;
  Bitmap target_;
  Matrix view_;
  DrawList shown_;
  StagePrint print_;
  bool stale_ = true;
  std::chrono::milliseconds patience_{0};
  std::optional<std::chrono::steady_clock::time_point> putOffSince_;
  BandPainter bands_;
};

}  // namespace tovila
