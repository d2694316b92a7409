/*
 * Finds the node under the pointer and sends it the events for moves, presses and releases.
 * `targetAt` searches the tree front to back; `hover` compares its answer with the chain in
 * `hovered_` and reports what was left and entered. Moves and presses go through `hover`, a
 * release does not.
 */
#include "engine/Pointer.h"

#include <algorithm>
#include <ranges>

#include "engine/Stage.h"

namespace tovila {
namespace {

bool isTarget(const Node& node) {
  return !node.name.empty() || node.hasListeners() || node.buttonMode || node.input == Input::Whole;
}

// The frontmost node whose own shape covers the point, given in the units of its parent.
Node* topmost(Node& node, Point inParent) {
  const Matrix matrix = node.toParent();
  // A matrix without an inverse, as at scale 0, gives no way to map the point back, so such a node
  // takes no press.
  if (!node.visible || node.isMask || node.input == Input::None || !matrix.invertible())
    return nullptr;
  const Point point = matrix.inverse().apply(inParent);
  if (const Node* mask = node.mask()) {
    // `point` is in the units of the mask's parent, so it takes one more step into the mask's own.
    if (!mask->coversLocal(mask->toParent().inverse().apply(point))) return nullptr;
  }
  for (const auto& child : std::views::reverse(node.children()))
    if (Node* hit = topmost(*child, point)) return node.input == Input::Whole ? &node : hit;
  return node.shapeCovers(point) ? &node : nullptr;
}

}  // namespace

Node& Pointer::targetAt(Point point) const {
  for (Node* node = topmost(stage_, point); node; node = node->parent())
    if (isTarget(*node)) return *node;
  return stage_;
}

void Pointer::send(Node& target, std::string_view type, bool bubbles) {
  Event event{.type = type, .position = position_, .bubbles = bubbles};
  target.bubble(event);
}

std::shared_ptr<Node> Pointer::hover() {
  auto target = targetAt(position_).shared_from_this();
  if (!hovered_.empty() && hovered_.front().lock() == target) return target;

  std::vector<std::shared_ptr<Node>> left, entered;
  for (const auto& weak : hovered_)
    if (auto node = weak.lock(); node && node->stage()) left.push_back(node);
  for (Node* node = target.get(); node; node = node->parent())
    entered.push_back(node->shared_from_this());
  // Stored before any event goes out and before `std::erase` below thins `entered`, so `hovered_`
  // holds the whole new chain.
  hovered_.assign(entered.begin(), entered.end());

  // If the old target is gone, what held it still hears that the pointer has left.
  if (!left.empty()) send(*left.front(), event::kOut, true);
  // Nodes in both chains get no roll events: from [a, panel, stage] to [b, panel, stage], only `a`
  // rolls out and only `b` rolls over.
  for (const auto& node : left)
    if (std::erase(entered, node) == 0) send(*node, event::kRollOut, false);
  for (const auto& node : std::views::reverse(entered)) send(*node, event::kRollOver, false);
  send(*target, event::kOver, true);
  return target;
}

void Pointer::move(Point to) {
  const Stage::Turn turn(stage_);
  position_ = to;
  // The dragged node moves first, so that `hover` looks at the tree as it now lies.
  drag();
  send(*hover(), event::kMove, true);
}

void Pointer::press() {
  if (pressed_) return;
  const Stage::Turn turn(stage_);
  pressed_ = true;
  const auto target = hover();
  pressedOn_ = target;
  send(*target, event::kDown, true);
}

void Pointer::release() {
  if (!pressed_) return;
  const Stage::Turn turn(stage_);
  pressed_ = false;
  // Hover waits for the next move, so a screen that a press has opened is not rolled over.
  const auto target = targetAt(position_).shared_from_this();
  send(*target, event::kUp, true);
  // A listener to the release may have taken the target off the stage, and then there is no click.
  if (pressedOn_.lock() == target && target->stage()) send(*target, event::kClick, true);
}

void Pointer::startDrag(Node& node) {
  dragged_ = node.weak_from_this();
  drag();
}

void Pointer::drag() {
  if (Node* node = dragged(); node && node->parent())
    node->moveTo(node->parent()->fromStage(position_));
}

Cursor Pointer::cursor() const {
  if (hidden_) return Cursor::Hidden;
  const bool hand = std::ranges::any_of(hovered_, [](const auto& weak) {
    const auto node = weak.lock();
    return node && node->buttonMode && node->shown();
  });
  return hand ? Cursor::Hand : Cursor::Arrow;
}

}  // namespace tovila
