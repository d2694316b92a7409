// The one pointer: turns moves, presses and releases into events on the display tree, and drags.
#pragma once

#include <memory>
#include <vector>

#include "engine/Node.h"

namespace tovila {

enum class Cursor { Arrow, Hand, Hidden };

class Pointer {
 public:
  explicit Pointer(Stage& stage) : stage_(stage) {}

  void move(Point to);
  void press();
  void release();

  Point position() const { return position_; }
  bool pressed() const { return pressed_; }
  // The topmost shape that takes input, or rather the nearest node round it that has a name or a
  // listener; the stage where there is none.
  Node& targetAt(Point point) const;

  // Keeps the node's origin under the pointer, also after a release. One node at a time.
  void startDrag(Node& node);
  void stopDrag() { dragged_.reset(); }
  Node* dragged() const { return dragged_.lock().get(); }

  void hideCursor() { hidden_ = true; }
  void showCursor() { hidden_ = false; }
  Cursor cursor() const;

 private:
  std::shared_ptr<Node> hover();
  void send(Node& target, std::string_view type, bool bubbles);
  void drag();

  Stage& stage_;
  Point position_{-1, -1};
  bool pressed_ = false;
  bool hidden_ = false;
  std::weak_ptr<Node> pressedOn_;
  std::weak_ptr<Node> dragged_;
  std::vector<std::weak_ptr<Node>> hovered_;  // the target, then each node that held it
};

}  // namespace tovila
