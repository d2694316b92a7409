// What all shops have in common: goods are taken from the shelves and dropped on a basket or a
// trolley, and a while after the last right one the kitchen follows. Each kind of shop adds its
// intro, says which goods it accepts, and counts them in its own way.
#pragma once

#include <source_location>
#include <span>

#include "shell/DottedWay.h"
#include "shell/RecipeRoute.h"
#include "shell/Screen.h"

namespace tovila {

// Goods whose names are a prefix and the numbers 1 to `count`.
struct GoodsGroup {
  std::string prefix;
  int count = 3;
};

// The part of a shop's table that every kind of shop has. Strings name children of `clip`.
struct ShopTable {
  std::string clip;
  // Carried on consecutive frames of `dragMc`, in this order.
  std::vector<GoodsGroup> shelves;
  int firstDragFrame;
  // The right goods, in the order of the list or of the wishes.
  std::vector<std::string> wanted;
  // After how many right goods the player is praised.
  std::vector<int> praiseAt;
  std::string guide, bubble, finalBubble;
  // The basket or trolley, and the prefix of its pictures of the wanted goods.
  std::string container, pictures;
  std::string menuButton, moreGames;
  std::source_location row = std::source_location::current();  // where the table writes it
};

class ShoppingPage : public Screen {
 public:
  void enter() final;

 protected:
  static constexpr int kOnShelf = 1, kTaken = 2;
  static constexpr int kIdle = 1, kHappy = 2;
  static constexpr int kTicked = 2;
  static constexpr double kLeftOfStage = -800;
  static constexpr Millis kPraiseTime = 2500ms;

  ShoppingPage(GameRoot& root, ShopTable shop, const RecipeRoute& recipe, double parkX);

  // Puts aside what comes in later, and schedules the intro.
  virtual void open() = 0;
  virtual void press(Node& target);
  virtual void take(Clip& good);
  virtual void putBack(Clip& good);
  // Whether wanted good `number`, counted from 1, may go in now.
  virtual bool accepts(int /*number*/) const { return true; }
  virtual void buy(Clip& good, int number) = 0;
  // The container's shake when a wrong good is let go over it.
  virtual Clip& refusal() const;
  virtual void miss() {}
  // Runs a moment after each right good but the last, and `finish` after that one.
  virtual void check(int bought) = 0;
  virtual void finish() = 0;
  // The wanted good that the list or the bubble asks for now, counted from 1, or 0.
  virtual int asked() const = 0;
  // What shows wanted good `number` in the ask, if the ask shows it now.
  virtual Clip* ask(int number) const = 0;

  std::span<Clip* const> goods() const { return goods_; }
  void armGoods();
  static void disable(Node& node);
  Node& picture(int number) const;
  // The first wanted good that is not in the container yet, counted from 1, or 0.
  int firstOpen() const;
  // The entry of a list for wanted good `number`, unless it is ticked.
  static Clip* openEntry(Clip& list, const std::string& prefix, int number);
  // The good asked for stands out in the ask and on its shelf alike, and a dotted way runs from it
  // to the container, unless a good is in the hand: then the arrow into the container is the only
  // cue.
  void showAsked();
  // Which of the shop's praises is due, counted from 1, or 0.
  int praiseNumber(int bought) const;
  void slideToY(Node& node, double y);

  const ShopTable shop;
  Clip& guide;
  Clip& bubble;
  Clip& finalBubble;
  Clip& container;

 private:
  void release();
  void count();
  // Follows the good, as the shelves may still be coming in.
  void showWay(const Clip* good);
  void layWay();

  const RecipeRoute& recipe_;
  const double parkX_;
  std::vector<Clip*> goods_;
  int purchaseCounter_ = 0;
  DottedWay way_;
  const Clip* wayFrom_ = nullptr;
};

}  // namespace tovila
