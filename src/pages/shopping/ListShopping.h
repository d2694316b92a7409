// The grocery: the goods of a list go into the basket in any order, and the shopkeeper praises.
#pragma once

#include "pages/shopping/ShoppingPage.h"

namespace tovila {

struct ListShop {
  ShopTable shop;
  std::string list, listButton, cupboard, wrongAnim;
  double basketY;
  // Whether the menu and more-games buttons come in only with the basket.
  bool lateButtons = false;
};

class ListShopping : public ShoppingPage {
 public:
  ListShopping(GameRoot& root, const ListShop& table, const RecipeRoute& recipe);
  static std::string clipOf(const ListShop& table, const RecipeRoute&) { return table.shop.clip; }

 private:
  void open() override;
  void bringBasket();
  void greet();
  void showList();

  void press(Node& target) override;
  void take(Clip& good) override;
  void buy(Clip& good, int number) override;
  Clip& refusal() const override { return wrongAnim_; }
  void miss() override;
  void check(int bought) override;
  void finish() override;
  int asked() const override;
  Clip* ask(int number) const override;

  Clip& list_;
  Node& listButton_;
  Clip& cupboard_;
  Clip& wrongAnim_;
  const double basketY_;
  std::vector<Node*> lateButtons_;
};

}  // namespace tovila
