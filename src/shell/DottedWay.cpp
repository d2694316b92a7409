#include "shell/DottedWay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tovila {
namespace {

constexpr std::string_view kClip = "cooking/gestures:way";
constexpr double kLead = 30;  // the way starts this far inside the thing, as its first bead is out
constexpr double kShortest = 90;  // a way shorter than this would only hide what it joins
constexpr double kBend = 0.2;     // the bow, as a part of the way's length
constexpr double kMostBow = 140;
constexpr double kSteep = 0.35;  // a way less wide than this to its length cannot bow upward
// Where on its side a way may leave a thing, as a part of its height from the top: high, so
// that it hops over, or low, where the hint's arrow comes in from the side.
constexpr double kHigh = 0.35, kLow = 0.65;
constexpr double kLeastBow = 24;
// A way shorter than this hops higher, so that its arc has about this length: room for beads
// enough to read as a way, and not as a scrap.
constexpr double kRoomy = 300;
constexpr double kBead = 14;    // half a bead, and room round it
constexpr double kHead = 0.45;  // a face, as a part of the person's height from the top
constexpr double kBust = 0.6;   // down to the waist, where a counter hides the rest
constexpr int kSamples = 24;
constexpr double kRelaid = 2;  // what the way must move before it is laid anew

double lengthOf(Point point) { return std::hypot(point.x, point.y); }
double degrees(Point along) { return std::atan2(along.y, along.x) * 180 / std::numbers::pi; }

// Where the way may leave the thing, best first: on its side towards the target, or from its
// bottom or top, for a target below or above it.
std::array<Point, 3> startsOn(const Rect& box, Point to) {
  const Point along = to - box.centre();
  const double x = along.x > 0 ? box.right() : box.x;
  const Point high{x, box.y + box.height * kHigh};
  const Point low{x, box.y + box.height * kLow};
  const Point end{box.centre().x, along.y > 0 ? box.bottom() : box.y};
  if (std::abs(along.x) >= kSteep * lengthOf(along)) return {high, low, end};
  return {end, high, low};
}

// How often the beads of the way run off the stage or over one of the obstacles.
int hitsOf(const auto& shape, const std::vector<Rect>& obstacles) {
  const Rect stage = kStageRect.grown(-kBead * 2);
  int hits = 0;
  for (int i = 0; i <= kSamples; ++i) {
    const double t = static_cast<double>(i) / kSamples;
    if (t * shape.length < kLead + kBead) continue;
    const Point point = shape.at(t);
    hits += stage.contains(point) ? 0 : 2;
    hits += static_cast<int>(std::ranges::count_if(
        obstacles, [&](const Rect& obstacle) { return obstacle.contains(point); }));
  }
  return hits;
}

// A parabola's arc is about 8/3 of its bow squared over its length longer than the chord.
double bowFor(double length) {
  const double hop = length < kRoomy ? std::sqrt(3 * length * (kRoomy - length) / 8) : 0;
  return std::max(length * kBend, hop);
}

}  // namespace

Rect DottedWay::headOf(const Node& person) {
  const Rect drawn = person.drawnBounds();
  return Rect{drawn.x, drawn.y, drawn.width, drawn.height * kHead};
}

Rect DottedWay::bustOf(const Node& person) {
  const Rect drawn = person.drawnBounds();
  return Rect{drawn.x, drawn.y, drawn.width, drawn.height * kBust};
}

Rect DottedWay::around(Point spot) {
  constexpr double kAround = 40;
  return Rect{spot.x - kAround, spot.y - kAround, 2 * kAround, 2 * kAround};
}

Point DottedWay::Shape::at(double t) const {
  const Point left{along.y, -along.x};
  return start + along * (length * t) + left * (4 * bow * t * (1 - t));
}

void DottedWay::lay(Node& parent, const Rect& from, Point target, std::vector<Rect> obstacles,
                    double stopShort) {
  // Nor while either is still coming on the stage, or where the thing covers its target.
  if (from.empty() || !kStageRect.contains(from.centre()) || !kStageRect.contains(target) ||
      from.grown(-kBead).contains(target))
    return clear();
  for (Rect& obstacle : obstacles) obstacle = obstacle.grown(kBead);
  obstacles.push_back(from.grown(-kLead - kBead));
  const std::optional<Shape> shape = best(from, target, obstacles, stopShort);
  if (!shape) return clear();
  draw(parent, *shape);
}

void DottedWay::clear() {
  if (way_) way_->removeFromParent();
  way_.reset();
}

// The first way that keeps to the stage and clear of the obstacles; else the one that comes
// nearest.
std::optional<DottedWay::Shape> DottedWay::best(const Rect& from, Point target,
                                                const std::vector<Rect>& obstacles,
                                                double stopShort) {
  std::optional<Shape> best;
  int fewest = 0;
  const auto starts = startsOn(from, target);
  // Bowing up is tried from every start before bowing less, or down.
  for (const double bend : {1.0, 0.6, 1.5, 0.25, -0.6, -1.0}) {
    for (const Point start : starts) {
      const double chord = lengthOf(target - start);
      if (chord - stopShort < kShortest) continue;
      const Point along = (target - start) * (1 / chord);
      const double length = chord - stopShort + kLead;
      // Up for a way to the right, as its bow is to its left. A steep way bows towards the
      // middle of the stage, where there is room.
      double side = along.x >= 0 ? 1 : -1;
      if (std::abs(along.x) < kSteep) side = (kStageWidth / 2.0 - start.x) * along.y >= 0 ? 1 : -1;
      const double bow = side * bend * std::clamp(bowFor(length), kLeastBow, kMostBow);
      const Shape shape{start - along * kLead, along, length, bow};
      const int hits = hitsOf(shape, obstacles);
      if (!best || hits < fewest) {
        best = shape;
        fewest = hits;
      }
      if (hits == 0) return best;
    }
  }
  return best;
}

// The way is laid in stage units, also in a parent that grows: its beads keep their size.
void DottedWay::draw(Node& parent, const Shape& shape) {
  const bool reshaped = !way_ || way_->parent() != &parent ||
                        std::abs(shape.length - laid_.length) > kRelaid ||
                        std::abs(shape.bow - laid_.bow) > kRelaid;
  if (reshaped) {
    const double tip = std::atan(4 * shape.bow / shape.length) * 180 / std::numbers::pi;
    const int frame = way_ ? way_->currentFrame() : 1;
    clear();
    way_ = library_.make(std::string(kClip), {{"length", std::to_string(std::lround(shape.length))},
                                              {"bow", std::to_string(std::lround(shape.bow))},
                                              {"tip", std::to_string(std::lround(tip))}});
    way_->name = kName;
    parent.addChild(way_);
    way_->gotoAndPlay(frame);
  }
  const Matrix toStage = parent.toStage();
  const Point origin = toStage.apply(Point{});
  const Point unit = toStage.apply(Point{1, 0}) - origin;
  const Point start = parent.fromStage(shape.start);
  way_->x = start.x;
  way_->y = start.y;
  way_->setScale(1 / lengthOf(unit));
  way_->rotation = degrees(shape.along) - degrees(unit);
  laid_ = shape;
}

}  // namespace tovila
