// The supermarket: the goods of a checklist go into the trolley in any order.
#pragma once

#include "pages/shopping/ShoppingPage.h"

namespace tovila {

struct TrolleyShop {
  ShopTable shop;
  // The checklist, and the prefix of its rows.
  std::string checklist, rows;
  double guideX, checklistY;
  // Whether the last good ends a praise that is still shown.
  bool finishEndsPraise = false;
};

class TrolleyShopping : public ShoppingPage {
 public:
  TrolleyShopping(GameRoot& root, const TrolleyShop& table, const RecipeRoute& recipe);
  static std::string clipOf(const TrolleyShop& table, const RecipeRoute&) {
    return table.shop.clip;
  }

 private:
  void open() override;
  void rollIn();
  void think();

  void buy(Clip& good, int number) override;
  void check(int bought) override;
  void finish() override;
  int asked() const override;
  Clip* ask(int number) const override;

  const TrolleyShop table_;
  Clip& checklist_;
  bool asking_ = false;  // the checklist asks once the opening thought is over
};

}  // namespace tovila
