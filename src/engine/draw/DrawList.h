// One frame as a flat list of things to paint. Comparing two lists tells what must be repainted.
//
// The comparison is in DrawListChanges.cpp, and the flattening of crowds in DrawListCrowds.cpp.
#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/draw/RasterCache.h"

namespace tovila {

class Sprite;

struct DrawStep {
  enum class Kind : unsigned char {
    Sprite,
    Shape,
    Layer,  // the next `content` steps are one picture, cut by the `mask` steps after them
  };

  Kind kind = Kind::Shape;
  std::uint64_t look = 0;  // the node's `look()`
  Matrix matrix;  // from the node's units, or a sprite's raster pixels, to the target's pixels
  Rect box;       // the pixels that it may touch
  Rect solid;     // the whole pixels that it covers with opaque colour, when `alpha` is 1
  double alpha = 1;
  double flash = 0;
  const Node* node = nullptr;
  std::shared_ptr<RasterCache::Entry> raster;
  std::shared_ptr<const Raster> flat;  // in place of `raster`: a whole tree as one picture
  std::shared_ptr<const Filters> filters;
  double scale = 1;  // of a sprite on the stage
  int rested = 0;    // for how many frames it has had that scale
  std::size_t content = 0;
  std::size_t mask = 0;
};

// A raster at its own size is copied pixel for pixel, which is both sharp and fast.
Matrix snapped(const Matrix& matrix);

class DrawList {
 public:
  DrawList() = default;
  // `view` maps the root's own units to the pixels of `target`. After a list `before`, a sprite
  // that changes its size makes do with the raster it has until it rests and a sharp one is ready.
  DrawList(const Node& root, const Matrix& view, const Rect& target, RasterCache& rasters,
           const DrawList* before = nullptr);

  const std::vector<DrawStep>& steps() const { return steps_; }
  // Whether a later list of the same tree may have sharper rasters.
  bool provisional() const { return provisional_; }
  // Rectangles of whole pixels that do not overlap, outside which both lists paint the same.
  std::vector<Rect> changesSince(const DrawList& before) const;

 private:
  static constexpr int kFramesToRest = 4;

  struct State {
    Matrix matrix;
    double detail = 1;
    double alpha = 1;  // of all that holds it, which a node drawn in front must take along
  };

  // A node with children, as the next frame needs to know it.
  struct Holder {
    std::uint64_t look;
    Matrix matrix;
    double alpha;
    double flash;
    std::uint64_t content = 0;  // a fingerprint, taken only while it moves
    std::shared_ptr<const Raster> flat;
    int rested = 0;
  };

  // Each returns the pixels that what it has added may touch.
  Rect addNode(const Node& node, const State& outer);
  Rect addContent(const Node& node, const State& state);
  Rect addInside(const Node& node, const State& state);
  Rect addShape(const Node& node, const State& state);
  Rect addInFront(const Node& node, const State& outer);
  // Adds a moving crowd as one picture, and nothing for any other node.
  std::optional<Rect> addCrowd(const Node& node, const State& state);

  std::shared_ptr<const Raster> flattened(const Node& node, double detail) const;
  void attachRaster(DrawStep& step, const Sprite& sprite, const State& state);
  std::shared_ptr<RasterCache::Entry> chooseRaster(DrawStep& step, const Sprite& sprite,
                                                   double detail);
  // The step of this list that stands for the same node.
  const DrawStep* find(const DrawStep& like) const;

  std::vector<DrawStep> steps_;
  // Nodes that are drawn `inFront`, and the depth of the walk at which they will be.
  std::vector<std::pair<const Node*, State>> inFront_;
  int depth_ = 0;
  std::vector<std::pair<std::uint64_t, std::size_t>> index_;  // identities and their steps, sorted
  std::vector<Holder> holders_;                               // sorted by look
  const DrawList* before_ = nullptr;
  bool provisional_ = false;
  Matrix view_;
  Rect target_;
  RasterCache* rasters_ = nullptr;
};

}  // namespace tovila
