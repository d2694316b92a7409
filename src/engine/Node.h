// A member of the display tree: a transform, children, and perhaps something of its own to draw.
//
// Nodes are made with `std::make_shared` and owned by their parent. Their properties are plain
// fields: the renderer finds out by itself what has changed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Dispatcher.h"
#include "engine/Filters.h"
#include "engine/Geometry.h"

using cairo_t = struct _cairo;

namespace tovila {

class Clip;
class Sprite;
class Stage;
class TextField;

enum class Input : unsigned char {
  Normal,
  Whole,  // a press on any part has this node as its target
  None,   // presses go through it and its children
};

// What running transitions lay over a node's own properties.
struct Disguise {
  Point offset;
  Point pivot;
  double scale = 1;
  double alpha = 1;
  double flash = 0;
};

// How a thing in the hand is drawn over where it is: grown and tilted about `pivot`, in its own
// units. Where it is pressed, and what it overlaps, stay as they were.
struct Held {
  Point pivot;
  double grow = 1;
  double tilt = 0;  // degrees, clockwise
};

class Node : public Dispatcher, public std::enable_shared_from_this<Node> {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // degrees, clockwise
  double alpha = 1;
  bool visible = true;
  Input input = Input::Normal;
  // Shows the hand cursor; the screens also read it as "armed".
  bool buttonMode = false;
  // Not drawn: its siblings show only where it would be.
  bool isMask = false;
  // Drawn after everything else that its part of the stage holds, as a hint is over what is
  // carried. Its place in the tree still decides what it presses.
  bool inFront = false;
  // A drop arrow, which `Lift` raises over what is carried so that its tip stays clear of it. Its
  // own y is then the lift's.
  bool ridesOverCarried = false;
  // The scale at which its pictures are rasterised, so that growing and shrinking need no new ones.
  double detail = 1;
  Disguise disguise;
  Held held;
  std::shared_ptr<const Filters> filters;

  Point position() const { return {x, y}; }
  void moveTo(Point to);
  void setScale(double scale) { scaleX = scaleY = scale; }

  Node* parent() const { return parent_; }
  // Null while the node is not on a stage.
  Stage* stage() const { return stage_; }
  // Back to front.
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  // Puts the child in front of the others, taking it from its former parent.
  template <class T>
  T& addChild(const std::shared_ptr<T>& child) {
    insertChild(child, kFront);
    return *child;
  }
  // Puts the child in front of those of the same or a lower depth.
  void insertChild(std::shared_ptr<Node> child, int depth);
  // Puts the child just behind one of the others.
  void insertBehind(std::shared_ptr<Node> child, const Node& sibling);
  // The node lives on at least until the stage has finished with the event or tick in hand.
  void removeFromParent();
  void removeChildren();
  void raise();
  // Where `raise` takes the node from, and how to put it back there.
  int depth() const { return depth_; }
  void setDepth(int depth);
  // Whether `other` is this node or lies below it.
  bool contains(const Node& other) const;
  // On a stage, and visible like all that holds it.
  bool shown() const;

  // A path is names joined by "/". Each name is looked for among the children, and within
  // children that have no name of their own.
  Node* find(std::string_view path) const;
  // As `find`, but the first name may lie at any depth.
  Node* findDeep(std::string_view path) const;
  // These throw a `ContentError` when there is no such child.
  Node& child(std::string_view path) const;
  Clip& clip(std::string_view path) const;
  TextField& text(std::string_view path) const;
  // Where the node comes from, for messages.
  virtual std::string describe() const;

  Matrix toParent() const;
  Matrix toStage() const;
  // As the node is drawn, with what it and those holding it show of being held.
  Matrix drawnToParent() const;
  Matrix drawnToStage() const;
  Point fromStage(Point point) const { return toStage().inverse().apply(point); }
  // Bounds leave out hidden children and what a mask cuts off; the node itself may be hidden.
  Rect localBounds() const { return boundsUnder({}); }
  Rect stageBounds() const { return boundsUnder(toStage()); }
  Rect boundsUnder(const Matrix& matrix) const;
  // On the stage, of what the node itself shows: without zones, or hints drawn in front.
  Rect drawnBounds() const { return drawnUnder(drawnToStage()); }
  Rect drawnUnder(const Matrix& matrix) const;
  bool overlaps(const Node& other) const { return stageBounds().overlaps(other.stageBounds()); }
  // Whether the shape of the node or of a visible child covers this point of the stage.
  bool covers(Point onStage) const { return coversLocal(fromStage(onStage)); }
  bool coversLocal(Point point) const;
  const Node* mask() const;

  // Sends the event to this node, then to each that holds it.
  void bubble(Event& event);

  // For the walks of every frame, where `dynamic_cast` would be most of the work.
  virtual Clip* asClip() { return nullptr; }
  virtual const Sprite* asSprite() const { return nullptr; }

  // What a node of some kind has of its own, behind its children and in its own units.
  virtual Rect shapeBounds() const { return {}; }
  virtual bool shapeCovers(Point point) const { return shapeBounds().contains(point); }
  virtual bool paints() const { return false; }
  virtual Rect inkBounds() const { return shapeBounds(); }
  // The part of its shape that `paint` covers with opaque colour, at full opacity.
  virtual Rect solidBounds() const { return {}; }
  virtual void paint(cairo_t* /*canvas*/, double /*opacity*/) const {}
  // The same for as long as `paint` would draw the same, and never used by another node.
  std::uint64_t look() const { return look_; }

 protected:
  void changeLook();
  void setStage(Stage* stage);
  // Runs once the node and its tree have come on the stage.
  virtual void arrive() {}
  void announceArrival();
  // As `insertChild`, leaving `announceArrival` to the caller.
  void adopt(const std::shared_ptr<Node>& child, int depth);
  static void announceArrivalOf(Node& child) { child.announceArrival(); }

 private:
  static constexpr int kFront = 1 << 30;

  void announceDeparture();
  Node* findName(std::string_view wanted, bool deep) const;
  Node* findPath(std::string_view path, bool deep) const;

  Node* parent_ = nullptr;
  Stage* stage_ = nullptr;
  int depth_ = 0;
  bool announced_ = false;
  std::uint64_t look_ = 0;
  std::vector<std::shared_ptr<Node>> children_;
};

}  // namespace tovila
