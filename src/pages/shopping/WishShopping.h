// The market stall: a customer's bubble asks for one good at a time, and only that one is accepted.
#pragma once

#include "pages/shopping/ShoppingPage.h"

namespace tovila {

class WishShopping : public ShoppingPage {
 public:
  // The goods whose names start so are crates, which are never used up.
  static constexpr const char* kCrates = "itemW";

  WishShopping(GameRoot& root, const ShopTable& table, const RecipeRoute& recipe);
  static std::string clipOf(const ShopTable& table, const RecipeRoute&) { return table.clip; }

 private:
  void open() override;
  void endGreeting();

  void take(Clip& good) override;
  bool accepts(int number) const override;
  void buy(Clip& good, int number) override;
  void check(int bought) override;
  void finish() override;
  int asked() const override;
  Clip* ask(int number) const override;

  void say(int frame);
  void popUp(Node& node);
};

// The shelves of the market stall, at which two recipes shop; six of its groups go by other names
// in each.
std::vector<GoodsGroup> marketStall(const char* m, const char* c, const char* e, const char* g,
                                    const char* h, const char* j);

}  // namespace tovila
