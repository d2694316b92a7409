// The end of a chain recipe: shows the dessert as it was decorated, leads back to the menu or the
// title, and on some recipes prints or saves its picture.
#pragma once

#include "pages/decoration/ResultTable.h"
#include "shell/RecipeRoute.h"
#include "shell/Screen.h"

namespace tovila {

class ResultPage : public Screen {
 public:
  ResultPage(GameRoot& root, const ResultTable* table, const RecipeRoute& recipe);
  static std::string clipOf(const ResultTable* table, const RecipeRoute&) {
    return table->dessert + "/decoration:result";
  }

  void enter() override;

 private:
  Node& bringIn(const ResultButton& button, Millis duration = 1s);
  void onClick(Node& button, Action action);

  void print();
  void save();
  void handOver(const Action& startDialog);

  const ResultTable& table_;
  const RecipeRoute& recipe_;
};

}  // namespace tovila
