// The more-games window: a scrolling list with a row for each game. Eleven rows serve a list of any
// length; those that leave one end come back at the other, two at a time.
#pragma once

#include <deque>

#include "engine/Scope.h"
#include "quindello/Client.h"
#include "quindello/Records.h"
#include "quindello/moregames/Fling.h"

namespace tovila::quindello {

class MoreGamesApp;

class View {
 public:
  using Click = std::function<void(const GameInfo&)>;

  static constexpr int BTN_H = 128;
  static constexpr int BTN_BORDER_OFFSET = 75;
  static constexpr int BTN_SCROLL_SPD = 36;
  static constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;

  View(Client& client, const MoreGamesApp& list, Click click);
  ~View() { window_->removeFromParent(); }

  // The list opens where it was left.
  void show(Node& container);
  // Closes the window and tells the game, if it was open. Returns whether it was.
  bool dismiss();
  bool visible() const { return window_->parent() != nullptr; }
  void redraw();

 private:
  struct Row {
    Clip* clip;
    int inx;  // the entry that it shows
    Node* picture = nullptr;
  };

  void makeRow(int position);
  void hookButtons();
  void redraw(Row& row);
  void tap(const Node& clip, Event& up);
  void letGo();

  void update();
  void scrollBy(int distance);
  void moveFirstRowToEnd();
  void moveLastRowToStart();
  int entries() const;
  int pointerY() const;

  Client& client_;
  const MoreGamesApp& list_;
  Click click_;
  std::shared_ptr<Clip> window_;
  Node& strip_;
  // From top to bottom.
  std::deque<Row> rows_;
  const Node* pressedRow_ = nullptr;
  Fling fling_;
  int circleFrame_ = 1;
  Scope scope_;
};

}  // namespace tovila::quindello
