/*
 * Turns a node tree into a draw list, paints the parts that differ from the list last shown, and
 * feeds the raster cache for later frames. In draw, building the list asks for the frame's own
 * rasters, and only then does prepareAhead hand out what room remains. A frame that is put off
 * leaves stale_, shown_ and the cache's frame count as they were, so the next attempt carries on
 * from the same state.
 */
#include "engine/draw/Renderer.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/draw/Painter.h"

namespace tovila {
namespace {

// The cache holds as many pixels as this many screens.
constexpr std::size_t kScreensCached = 4;

Rect areaOf(const Bitmap& bitmap) { return {0, 0, 1.0 * bitmap.width(), 1.0 * bitmap.height()}; }

// Walks a clip's definition and lists its rasters until they would crowd the cache.
class Preparation {
 public:
  Preparation(std::vector<RasterKey>& keys, const Matrix& view, std::size_t bytes)
      : keys_(keys), view_(view), room_(bytes) {}

  void add(const ClipDefinition& clip, double detail) {
    // A clip used many times at one detail is walked once.
    if (!clips_.emplace(&clip, detail).second) return;
    for (const Element& element : clip.elements) {
      // Tested before each element, so the total can pass the room by one raster before the walk
      // stops.
      if (bytes_ > room_) return;
      if (element.clip) add(*element.clip, detail * element.detail);
      if (!element.picture) continue;
      const RasterKey key =
          rasterKey(element.picture, element.colour, view_, detail * element.detail);
      if (listed_.insert(key).second) {
        bytes_ += rasterBytes(key);
        keys_.push_back(key);
      }
    }
  }

 private:
  std::vector<RasterKey>& keys_;
  Matrix view_;
  std::size_t room_;
  std::size_t bytes_ = 0;
  std::set<std::pair<const ClipDefinition*, double>> clips_;
  std::set<RasterKey> listed_;
};

}  // namespace

void Renderer::setTarget(Bitmap target) {
  target_ = std::move(target);
  stale_ = true;
  const Matrix view =
      Matrix::scaling(1.0 * target_.width() / kStageWidth, 1.0 * target_.height() / kStageHeight);
  // Raster keys include the view's scale, so a new view makes the cached and listed ones useless.
  // A new target of the same size keeps them and is only repainted.
  if (std::exchange(view_, view) != view) {
    rasters_.clear();
    ahead_.clear();
    shown_ = {};
  }
  rasters_.setLimit(kScreensCached * target_.bytes());
}

std::vector<Rect> Renderer::draw(const Node& stage) {
  if (target_.empty()) return {};
  if (!print_.changed(stage) && !stale_ && !shown_.provisional()) return {};

  DrawList list(stage, view_, areaOf(target_), rasters_, &shown_);
  prepareAhead();
  auto changes = stale_ ? std::vector{areaOf(target_)} : list.changesSince(shown_);
  if (putOff(list, changes)) {
    rasters_.trim();
    // The stage has already been compared for this frame, so without this an unchanged stage could
    // be skipped next time and the frame never shown.
    print_.forget();
    return {};
  }
  stale_ = false;
  bands_.paint(list, target_, changes);
  shown_ = std::move(list);
  rasters_.endFrame();
  return changes;
}

bool Renderer::putOff(const DrawList& list, const std::vector<Rect>& changes) {
  const auto now = std::chrono::steady_clock::now();
  // The time runs from the first of a row of put-off frames. With a patience of 100 ms, tries at
  // 0, 40 and 80 ms may be put off, but one at 120 ms is painted even if it must wait.
  if (patience_ > decltype(patience_){0} && (!putOffSince_ || now - *putOffSince_ < patience_) &&
      std::ranges::any_of(changes, [&](const Rect& area) { return mustWait(list, area); })) {
    if (!putOffSince_) putOffSince_ = now;
    return true;
  }
  putOffSince_.reset();
  return false;
}

void Renderer::prepare(const ClipDefinition& clip) {
  if (!target_.empty()) Preparation(ahead_, view_, rasters_.limit() / 2).add(clip, 1);
}

void Renderer::prepareAhead() {
  // What the frame shows comes first, and what it may show later gets the room that is left.
  const std::size_t limit = rasters_.limit();
  // The inner min stops the unsigned subtraction from wrapping. With a limit of 100 and 70 wanted,
  // the room is 30; with 120 wanted it is 0.
  std::size_t room = std::min(limit / 2, limit - std::min(rasters_.bytesWanted(), limit));
  for (const RasterKey& key : std::exchange(ahead_, {})) {
    const std::size_t bytes = rasterBytes(key);
    // The list has been emptied already, so this key and those after it are forgotten, not kept
    // for another frame.
    if (bytes > room) break;
    room -= bytes;
    rasters_.prepare(key);
  }
}

Bitmap Renderer::capture(const Node& node, const Rect& area, int width, int height) {
  Bitmap bitmap(width, height);
  // An area of 200 by 100 at (100, 50), captured at 400 by 200, has its corner moved to the origin
  // and is doubled. The area's sides are divisors and must not be 0.
  const Matrix view = Matrix::scaling(width / area.width, height / area.height) *
                      Matrix::translation({-area.x, -area.y});
  paint(DrawList(node, view, areaOf(bitmap), rasters_), bitmap, areaOf(bitmap));
  prepareAhead();
  rasters_.endFrame();
  return bitmap;
}

}  // namespace tovila
