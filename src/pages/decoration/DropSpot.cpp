#include "pages/decoration/DropSpot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "pages/decoration/DecorationTable.h"

namespace tovila {
namespace {

constexpr double kStep = 16;   // between the spots looked at
constexpr double kNear = 8;    // half of that: how far about a spot the dessert is looked at
constexpr double kFree = 60;   // this far from every topping a spot is free enough
constexpr double kShaft = 72;  // how far up from its tip the arrow reaches
// How far down the dessert the tip goes when nothing stands in its way: onto its top, below a
// pick or candle standing up from it.
constexpr double kIntoDessert = 0.15;
constexpr double kTopFrom = 0.05, kTopTo = 0.5;    // and never higher or lower than these
constexpr double kSurface = 1.0 / 3, kSpan = 0.6;  // of the dessert's area, and of its width
// Of the dessert's area: a picture of its own this small is a topping, as a cherry is, and one
// smaller still a speck of its look.
constexpr double kPiece = 0.04, kSpeck = 0.02;

// Whether a node's shape covers points of the stage. A dessert is asked about at many points, so
// it is taken apart once into the pieces that draw, each with its way back from the stage.
class Cover {
 public:
  Cover(const Node& node, const Matrix& toStage) : bounds_(node.boundsUnder(toStage)) {
    gather(node, toStage);
  }

  bool operator()(Point onStage) const {
    return bounds_.contains(onStage) && std::ranges::any_of(pieces_, [onStage](const Piece& piece) {
             return piece.bounds.contains(onStage) && piece.covers(onStage);
           });
  }
  const Rect& bounds() const { return bounds_; }

 private:
  struct Piece {
    const Node* node;
    Matrix fromStage;
    Rect bounds;
    bool withChildren;  // a masked node is asked whole

    bool covers(Point onStage) const {
      const Point local = fromStage.apply(onStage);
      return withChildren ? node->coversLocal(local) : node->shapeCovers(local);
    }
  };

  void gather(const Node& node, const Matrix& toStage) {
    if (!toStage.invertible()) return;
    if (node.mask()) {
      pieces_.push_back({&node, toStage.inverse(), node.boundsUnder(toStage), true});
      return;
    }
    if (const Rect shape = node.shapeBounds(); !shape.empty())
      pieces_.push_back({&node, toStage.inverse(), toStage.apply(shape), false});
    for (const auto& child : node.children())
      if (child->visible && !child->isMask) gather(*child, toStage * child->toParent());
  }

  Rect bounds_;
  std::vector<Piece> pieces_;
};

// Whether the whole arrow, tip at `p`, stands on the stage and clear of the thing in the hand
// on its way from where it was taken to halfway to the dessert.
bool room(const DropSpot& drop, const Rect& dessert, Point p) {
  constexpr double kHalfWidth = 48, kHeight = 100, kGap = 12;
  if (p.y < drop.highest) return false;
  const Rect arrow{p.x - kHalfWidth, p.y - kHeight, 2 * kHalfWidth, kHeight + kGap};
  const Point way = dessert.centre() - drop.held.centre();
  return std::ranges::none_of(std::array{0.0, 0.25, 0.5}, [&](double share) {
    const Rect held{drop.held.x + way.x * share, drop.held.y + way.y * share, drop.held.width,
                    drop.held.height};
    return arrow.overlaps(held);
  });
}

template <class Visit>
void eachSpot(const Rect& area, Visit visit) {
  for (int row = 0; area.y + (row + 0.5) * kStep < area.bottom(); ++row)
    for (int column = 0; area.x + (column + 0.5) * kStep < area.right(); ++column)
      visit(Point{area.x + (column + 0.5) * kStep, area.y + (row + 0.5) * kStep});
}

double area(const Rect& rect) { return rect.empty() ? 0 : rect.width * rect.height; }

// The toppings already placed, and the points of the stage that they cover.
class Toppings {
 public:
  Toppings(const Node& dessert, std::span<const Clip* const> layers)
      : dessert_(dessert.drawnBounds()), field_(dessert_.grown(kFree + kShaft)) {
    columns_ = static_cast<int>(std::ceil(field_.width / kFine));
    rows_ = static_cast<int>(std::ceil(field_.height / kFine));
    distance_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), kFree);
    for (const Clip* layer : layers) {
      const int frame = layer->currentFrame();
      if (layer->shown() && frame >= 1 && frame < kEmptyLayer && !surface(*layer)) add(*layer);
    }
    addPieces(dessert, layers);
    spread();
  }

  bool on(Point p) const {
    return std::ranges::any_of(covers_, [p](const Cover& covers) { return covers(p); });
  }
  // How far the nearest topping is, up to `kFree`.
  double clearance(Point p) const {
    const int column = static_cast<int>((p.x - field_.x) / kFine);
    const int row = static_cast<int>((p.y - field_.y) / kFine);
    if (p.x < field_.x || p.y < field_.y || column >= columns_ || row >= rows_) return kFree;
    return distance_[cell(row, column)];
  }
  // Of the arrow standing with its tip there, the part nearest a topping.
  double arrowClearance(Point tip) const {
    constexpr double kHalfWidth = 32;
    double least = kFree;
    for (int step = 0; kNear + step * kStep <= kShaft; ++step)
      for (double across : {-kHalfWidth, 0.0, kHalfWidth})
        least = std::min(least, clearance({tip.x + across, tip.y - kNear - step * kStep}));
    return least;
  }

 private:
  static constexpr double kFine = 8;  // the grid on which nearness is measured

  std::size_t cell(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }

  // A layer that covers a third of the dessert, or spans most of its width, is a glaze, a sauce,
  // a plate, a border or the dessert's own colour, which the arrow may well point onto.
  bool surface(const Node& layer) const {
    const Rect drawn = layer.drawnBounds();
    return area(drawn) >= kSurface * area(dessert_) || drawn.width >= kSpan * dessert_.width;
  }
  void add(const Node& node) {
    const Cover& covers = covers_.emplace_back(node, node.toStage());
    const Rect within = covers.bounds().intersected(field_);
    for (int row = 0; within.y + row * kFine < within.bottom(); ++row)
      for (int column = 0; within.x + column * kFine < within.right(); ++column)
        if (const Point p{within.x + column * kFine, within.y + row * kFine}; covers(p)) mark(p);
  }
  void mark(Point p) {
    const int column = static_cast<int>((p.x - field_.x) / kFine);
    const int row = static_cast<int>((p.y - field_.y) / kFine);
    if (column >= 0 && row >= 0 && column < columns_ && row < rows_)
      distance_[cell(row, column)] = 0;
  }
  // A cherry that the dessert itself comes with is a topping all the same.
  void addPieces(const Node& node, std::span<const Clip* const> layers) {
    for (const auto& child : node.children()) {
      if (!child->visible || child->isMask ||
          std::ranges::find(layers, child.get()) != layers.end())
        continue;
      const double share = area(child->drawnBounds()) / area(dessert_);
      if (child->asSprite() && share >= kSpeck && share < kPiece) add(*child);
      addPieces(*child, layers);
    }
  }
  // How far each cell is from the nearest marked one: a pass down and a pass up, each taking the
  // nearest of the neighbours already passed.
  void spread() {
    const double straight = kFine, diagonal = kFine * std::sqrt(2.0);
    const auto at = [this](int row, int column) -> double& { return distance_[cell(row, column)]; };
    const auto relax = [&](int row, int column, int dr, int dc, double step) {
      const int r = row + dr, c = column + dc;
      if (r >= 0 && c >= 0 && r < rows_ && c < columns_)
        at(row, column) = std::min(at(row, column), at(r, c) + step);
    };
    for (int row = 0; row < rows_; ++row)
      for (int column = 0; column < columns_; ++column) {
        relax(row, column, -1, -1, diagonal);
        relax(row, column, -1, 0, straight);
        relax(row, column, -1, 1, diagonal);
        relax(row, column, 0, -1, straight);
      }
    for (int row = rows_ - 1; row >= 0; --row)
      for (int column = columns_ - 1; column >= 0; --column) {
        relax(row, column, 1, 1, diagonal);
        relax(row, column, 1, 0, straight);
        relax(row, column, 1, -1, diagonal);
        relax(row, column, 0, 1, straight);
      }
  }

  Rect dessert_;
  Rect field_;
  int columns_ = 0, rows_ = 0;
  std::vector<double> distance_;
  std::vector<Cover> covers_;
};

// The layer drawn behind all the rest of the dessert, if there is one.
const Clip* underneath(const DropSpot& drop) {
  const Node* holder = drop.layer.parent();
  if (!holder) return nullptr;
  const auto first = std::ranges::find(drop.placed, holder->children().front().get());
  return first == drop.placed.end() ? nullptr : *first;
}

// What the dessert draws over the layer underneath it.
std::vector<Cover> above(const Clip& underneath) {
  std::vector<Cover> covers;
  for (const auto& child : underneath.parent()->children())
    if (child.get() != &underneath && child->visible && !child->isMask)
      covers.emplace_back(*child, child->toStage());
  return covers;
}

// The first layer that covers the dessert, as its glaze does. Where one of its pictures leaves a
// gap with itself all round that another of its pictures fills in, as a doughnut's ring fills in
// the hole of its glaze, the dessert has a hole; a gap that shows the dessert itself, as between
// the lines of a drizzle, is only the pattern.
class Holes {
 public:
  Holes(const DropSpot& drop, const Rect& dessert) {
    const Clip* plate = underneath(drop);
    for (const Clip* layer : drop.placed) {
      const int frame = layer->currentFrame();
      if (layer == plate || !layer->shown() || frame < 1 || frame >= kEmptyLayer) continue;
      const Rect drawn = layer->drawnBounds();
      if (area(drawn) >= kSurface * area(dessert) || drawn.width >= kSpan * dessert.width) {
        gather(*layer);
        return;
      }
    }
  }

  // At a hole, or just above one, where an arrow coming down would seem to point into it.
  bool at(Point p) const {
    return std::ranges::any_of(pictures_, [&](const Cover& picture) {
      return holed(picture, p) || holed(picture, {p.x, p.y + kStep}) ||
             holed(picture, {p.x, p.y + 2 * kStep});
    });
  }

 private:
  bool holed(const Cover& picture, Point p) const {
    constexpr double kReach = 3 * kStep;  // a gap wider than this is beside the picture
    constexpr std::array<Point, 4> kAround{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    if (!picture.bounds().contains(p) || picture(p)) return false;
    const bool filled = std::ranges::any_of(
        pictures_, [&](const Cover& other) { return &other != &picture && other(p); });
    return filled && std::ranges::all_of(kAround, [&](Point towards) {
             for (double reach = kNear; reach <= kReach; reach += kNear)
               if (picture(p + towards * reach)) return true;
             return false;
           });
  }
  void gather(const Node& node) {
    if (node.asSprite()) pictures_.emplace_back(node, node.toStage());
    for (const auto& child : node.children())
      if (child->visible && !child->isMask) gather(*child);
  }

  std::vector<Cover> pictures_;
};

struct Best {
  std::optional<Point> spot;
  double score = -std::numeric_limits<double>::infinity();

  void offer(Point p, double score) {
    if (score > this->score) *this = {p, score};
  }
};

// On the dessert's top, best beside every topping. Where the top is, the dessert says without the
// toppings standing up from it.
std::optional<Point> onTop(const DropSpot& drop, const Rect& dessert, const Toppings& toppings) {
  const Cover body(drop.target, drop.target.toStage());
  // Not on a plate or a mat, where it shows from under the dessert.
  const Clip* plate = underneath(drop);
  const std::vector<Cover> onPlate = plate ? above(*plate) : std::vector<Cover>{};
  const Holes holes(drop, dessert);
  // Each spot is asked about again as the neighbour of others: the answers are kept.
  std::unordered_map<std::int64_t, bool> known;
  const auto solid = [&](Point p) {
    const std::int64_t key = std::llround(p.x) * 65536 + std::llround(p.y);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    return known[key] =
               body(p) && !holes.at(p) &&
               (!plate || std::ranges::any_of(onPlate, [p](const Cover& c) { return c(p); }));
  };
  Rect plain;
  eachSpot(dessert, [&](Point p) {
    if (solid(p) && !toppings.on(p))
      plain = plain.empty() ? Rect{p.x, p.y, 1, 1} : plain.united({p.x, p.y, 1, 1});
  });
  if (plain.empty()) plain = dessert;
  const Point aim{plain.centre().x, plain.y + plain.height * kIntoDessert};
  Best best;
  eachSpot(Rect::between(plain.x, plain.y + plain.height * kTopFrom, plain.right(),
                         plain.y + plain.height * kTopTo),
           [&](Point p) {
             // On a patch of the dessert as wide as a fingertip, not on its rim or a stalk.
             constexpr double kPatch = 2 * kNear;
             if (!room(drop, dessert, p) || !solid(p) || !solid({p.x - kPatch, p.y}) ||
                 !solid({p.x + kPatch, p.y}) || !solid({p.x, p.y + kPatch}))
               return;
             // Down the dessert's front is farther from its top than up to its back.
             const double taken = toppings.on(p) ? kFree : 0;
             const double off =
                 std::abs(p.x - aim.x) / 5 + (p.y > aim.y ? (p.y - aim.y) / 2 : (aim.y - p.y) / 4);
             best.offer(p, toppings.clearance(p) + toppings.arrowClearance(p) / 2 - taken - off);
           });
  return best.spot;
}

// A layer drawn behind the whole dessert, where it shows from under it: on its rim, the tip and
// the arrow's head as clear of the dessert and of what stands on the layer as they can be, so
// that the arrow points at the plate and not at the foot of the cake.
std::optional<Point> under(const DropSpot& drop, const Rect& dessert, const Toppings& toppings) {
  if (underneath(drop) != &drop.layer) return {};
  const auto shown = Clip::make(drop.layer.sharedDefinition(), drop.topping);
  const Cover lands(*shown, drop.layer.toStage());
  const std::vector<Cover> over = above(drop.layer);
  std::unordered_map<std::int64_t, bool> known;
  const auto hidden = [&](Point q) {
    const std::int64_t key = std::llround(q.x) * 65536 + std::llround(q.y);
    if (const auto found = known.find(key); found != known.end()) return found->second;
    return known[key] = std::ranges::any_of(over, [q](const Cover& cover) { return cover(q); });
  };
  // The share of the points about the tip, and of the head all the way up and down its bob, that
  // the dessert hides.
  const auto aroundTip = [&](Point p) {
    constexpr std::array<Point, 8> kAround{
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
    int covered = 0, count = 0;
    for (int reach = 1; reach <= 3; ++reach)
      for (const Point towards : kAround) {
        covered += hidden(p + towards * (reach * kNear)) ? 1 : 0;
        ++count;
      }
    return static_cast<double>(covered) / count;
  };
  const auto overHead = [&](Point p) {
    constexpr double kHead = 48, kBob = 24;
    int covered = 0, count = 0;
    for (int bob = 0; bob * kNear <= kBob; ++bob)
      for (int rise = 1; rise * kNear <= kHead; ++rise)
        for (int across = -rise; across <= rise; across += std::max(1, rise)) {
          covered += hidden({p.x + across * kNear, p.y - (bob + rise) * kNear}) ? 1 : 0;
          ++count;
        }
    return static_cast<double>(covered) / count;
  };

  const Rect area = lands.bounds().intersected(dessert);
  Best best;
  eachSpot(area, [&](Point p) {
    if (!room(drop, dessert, p) || !lands(p) || hidden(p)) return;
    // Not at the plate's own edge, where the tip would seem to point at the table.
    if (!lands({p.x - kNear, p.y}) || !lands({p.x + kNear, p.y}) || !lands({p.x, p.y + kNear}))
      return;
    best.offer(p, 2 * kFree * (1 - overHead(p)) + kFree * (1 - aroundTip(p)) +
                      toppings.clearance(p) / 4 - std::abs(p.x - area.centre().x) / 10 -
                      (area.bottom() - p.y) / 8);
  });
  return best.spot;
}

}  // namespace

Point spotFor(const DropSpot& drop) {
  const Rect dessert = drop.target.drawnBounds();
  const Toppings toppings(drop.target, drop.placed);
  if (const auto spot = under(drop, dessert, toppings)) return *spot;
  if (const auto spot = onTop(drop, dessert, toppings)) return *spot;
  // With no room beside what is in the hand, the arrow rides over it as it passes.
  DropSpot anywhere = drop;
  anywhere.held = {};
  if (const auto spot = onTop(anywhere, dessert, toppings)) return *spot;
  return {dessert.centre().x, std::max(dessert.y + dessert.height * kIntoDessert, drop.highest)};
}

}  // namespace tovila
