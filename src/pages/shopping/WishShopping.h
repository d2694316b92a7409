// The market stall: a customer's bubble asks for one good at a time, and only that one is accepted.
#pragma once

#include "pages/shopping/ShoppingPage.h"

namespace tovila {

class WishShopping : public ShoppingPage {
 public:
  // The goods whose names start so are crates, which are never used up.
  static constexpr const char* kCrates = "itemW";

  WishShopping(GameRoot& root, const ShopTable& table);

 private:
  void open() override;
  void endGreeting();

  void take(Clip& good) override;
  bool accepts(int number) const override;
  void buy(Clip& good, int number) override;
  void check(int bought) override;
  void finish() override;

  void say(int frame);
  void popUp(Node& node);
};

}  // namespace tovila
