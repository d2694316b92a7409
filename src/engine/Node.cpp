/*
 * Keeps a tree of nodes: orders them, finds them by path, measures them, hit-tests them and passes
 * events up. A parent shares ownership of its children and sorts them by depth, back to front,
 * while a child's pointer to its parent is bare and must be cleared when the link ends. Links and
 * stage pointers of a whole branch are settled before `addedToStage` or `removedFromStage` goes
 * out, because listeners may change the tree again.
 */
#include "engine/Node.h"

#include <algorithm>
#include <atomic>
#include <numbers>

#include "engine/Clip.h"
#include "engine/ContentError.h"
#include "engine/Stage.h"
#include "engine/TextField.h"

namespace tovila {
namespace {

template <class Kind>
Kind& as(Node& node, const char* kind) {
  if (auto* found = dynamic_cast<Kind*>(&node)) return *found;
  throw ContentError(node.describe(), std::string("is not a ") + kind);
}

}  // namespace

Node::Node() { changeLook(); }

// A child can outlive its parent if something else shares it, so its pointers to the parent and
// the stage are cleared. No departure is announced here.
Node::~Node() {
  for (const auto& child : children_) {
    child->parent_ = nullptr;
    if (child->stage_) child->setStage(nullptr);
  }
}

void Node::changeLook() {
  // One count for all nodes, so that no two looks get the same number, even on different threads.
  static std::atomic<std::uint64_t> last;
  look_ = ++last;
}

void Node::moveTo(Point to) {
  x = to.x;
  y = to.y;
}

// Within the same parent the child only changes place. From elsewhere it leaves its old parent
// first, which announces its departure if it was on a stage, and then takes on this node's stage.
void Node::adopt(const std::shared_ptr<Node>& child, int depth) {
  if (stage_) stage_->reshape();
  if (child->parent_ == this) {
    std::erase(children_, child);
  } else {
    child->removeFromParent();
    child->parent_ = this;
    child->setStage(stage_);
  }
  child->depth_ = depth;
  const auto place =
      std::ranges::find_if(children_, [depth](const auto& other) { return other->depth_ > depth; });
  children_.insert(place, child);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the caller's may be the one that is erased
void Node::insertChild(std::shared_ptr<Node> child, int depth) {
  adopt(child, depth);
  child->announceArrival();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): as above
void Node::insertBehind(std::shared_ptr<Node> child, const Node& sibling) {
  // Gives the child the sibling's depth. That alone would put it in front, so it is taken out
  // again and set just before the sibling, which keeps the order by depth.
  adopt(child, sibling.depth_);
  std::erase(children_, child);
  const auto place = std::ranges::find(children_, &sibling, &std::shared_ptr<Node>::get);
  children_.insert(place, child);
  child->announceArrival();
}

void Node::removeFromParent() {
  if (!parent_) return;
  // Holds the node alive, as the parent's list may have had the last reference.
  const auto self = shared_from_this();
  std::erase(parent_->children_, self);
  parent_ = nullptr;
  if (!stage_) return;
  stage_->reshape();
  // The stage is told while `stage_` still points to it; `announceDeparture` in turn needs it to
  // be null.
  stage_->retire(self);
  setStage(nullptr);
  announceDeparture();
}

void Node::removeChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::raise() { setDepth(kFront); }

void Node::setDepth(int depth) {
  if (parent_) parent_->adopt(shared_from_this(), depth);
}

void Node::setStage(Stage* stage) {
  stage_ = stage;
  for (const auto& child : children_) child->setStage(stage);
}

void Node::announceArrival() {
  // The flag pairs arrivals with departures, so a node that is inserted again under the same
  // parent is not announced twice.
  if (!stage_ || announced_) return;
  announced_ = true;
  arrive();
  Event event{.type = event::kAddedToStage, .target = this, .currentTarget = this};
  dispatch(event);
  // Walks a copy, as listeners may add or remove children; each child checks its own stage again.
  for (const auto& child : std::vector(children_)) child->announceArrival();
}

void Node::announceDeparture() {
  if (stage_ || !announced_) return;
  announced_ = false;
  Event event{.type = event::kRemovedFromStage, .target = this, .currentTarget = this};
  dispatch(event);
  for (const auto& child : std::vector(children_)) child->announceDeparture();
}

bool Node::contains(const Node& other) const {
  for (const Node* node = &other; node; node = node->parent_)
    if (node == this) return true;
  return false;
}

bool Node::shown() const {
  for (const Node* node = this; node; node = node->parent_)
    if (!node->visible) return false;
  return stage_ != nullptr;
}

Node* Node::findName(std::string_view wanted, bool deep) const {
  for (const auto& child : children_)
    if (child->name == wanted) return child.get();
  for (const auto& child : children_) {
    // A nameless child is looked through as if its children stood here, while a named one hides
    // its own unless the search is deep.
    if (!deep && !child->name.empty()) continue;
    if (Node* found = child->findName(wanted, deep)) return found;
  }
  return nullptr;
}

Node* Node::findPath(std::string_view path, bool deep) const {
  const auto slash = path.find('/');
  Node* first = path.empty() ? nullptr : findName(path.substr(0, slash), deep);
  // Only the first part is searched deep: once `findDeep` has found "a" of "a/b", a plain `find`
  // must reach "b" from there.
  return first && slash != std::string_view::npos ? first->find(path.substr(slash + 1)) : first;
}

Node* Node::find(std::string_view path) const { return findPath(path, false); }

Node* Node::findDeep(std::string_view path) const { return findPath(path, true); }

Node& Node::child(std::string_view path) const {
  if (Node* found = find(path)) return *found;
  throw ContentError(describe(), "has no child \"" + std::string(path) + '"');
}

Clip& Node::clip(std::string_view path) const { return as<Clip>(child(path), "clip"); }

TextField& Node::text(std::string_view path) const { return as<TextField>(child(path), "text"); }

std::string Node::describe() const {
  const std::string own = name.empty() ? "a node" : '"' + name + '"';
  return parent_ ? own + " in " + parent_->describe() : own;
}

Matrix Node::toParent() const {
  Matrix matrix{scaleX, 0, 0, scaleY, x + disguise.offset.x, y + disguise.offset.y};
  if (rotation != 0) {
    const double cos = std::cos(rotation * std::numbers::pi / 180);
    const double sin = std::sin(rotation * std::numbers::pi / 180);
    matrix = {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, matrix.tx, matrix.ty};
  }
  if (disguise.scale == 1) return matrix;
  // Scales about the pivot, which stays put: with the pivot at 100 and a scale of 0.5, 100 * 0.5 +
  // 50 is 100 again.
  return matrix * Matrix::translation(disguise.pivot * (1 - disguise.scale)) *
         Matrix::scaling(disguise.scale, disguise.scale);
}

Matrix Node::toStage() const { return parent_ ? parent_->toStage() * toParent() : toParent(); }

// Adds the held growth and tilt about their pivot. `coversLocal` goes by `toParent`, so they
// change the drawing but not what a point hits.
Matrix Node::drawnToParent() const {
  if (held.grow == 1 && held.tilt == 0) return toParent();
  const double cos = std::cos(held.tilt * std::numbers::pi / 180) * held.grow;
  const double sin = std::sin(held.tilt * std::numbers::pi / 180) * held.grow;
  const Matrix turn{cos, sin, -sin, cos, 0, 0};
  return toParent() * Matrix::translation(held.pivot) * turn * Matrix::translation(held.pivot * -1);
}

Matrix Node::drawnToStage() const {
  return parent_ ? parent_->drawnToStage() * drawnToParent() : drawnToParent();
}

const Node* Node::mask() const {
  for (const auto& child : children_)
    if (child->isMask) return child.get();
  return nullptr;
}

// The matrix is passed down so that each shape is boxed once, in the target space; boxing again at
// each level would make turned shapes' bounds grow.
Rect Node::boundsUnder(const Matrix& matrix) const {
  Rect bounds = matrix.apply(shapeBounds());
  for (const auto& child : children_) {
    if (child->visible && !child->isMask)
      bounds = bounds.united(child->boundsUnder(matrix * child->toParent()));
  }
  const Node* window = mask();
  return window ? bounds.intersected(window->boundsUnder(matrix * window->toParent())) : bounds;
}

Rect Node::drawnUnder(const Matrix& matrix) const {
  Rect bounds = paints() ? matrix.apply(inkBounds()) : Rect{};
  for (const auto& child : children_) {
    if (child->visible && !child->isMask && !child->inFront)
      bounds = bounds.united(child->drawnUnder(matrix * child->drawnToParent()));
  }
  const Node* window = mask();
  return window ? bounds.intersected(window->boundsUnder(matrix * window->toParent())) : bounds;
}

bool Node::coversLocal(Point point) const {
  const auto covering = [point](const Node& child) {
    const Matrix matrix = child.toParent();
    // A child scaled to nothing cannot be hit; its inverse would come back as the identity and
    // test the wrong point.
    return matrix.invertible() && child.coversLocal(matrix.inverse().apply(point));
  };
  if (const Node* window = mask(); window && !covering(*window)) return false;
  return shapeCovers(point) || std::ranges::any_of(children_, [&](const auto& child) {
           return child->visible && !child->isMask && covering(*child);
         });
}

void Node::bubble(Event& event) {
  event.target = this;
  // The way up is fixed beforehand, as a listener may take the tree apart.
  std::vector<std::shared_ptr<Node>> way;
  for (Node* node = this; node; node = node->parent_) way.push_back(node->shared_from_this());
  for (const auto& node : way) {
    event.currentTarget = node.get();
    node->dispatch(event);
    // Checked after the node's own listeners, so an event that does not bubble still reaches its
    // target.
    if (!event.bubbles) return;
  }
}

}  // namespace tovila
