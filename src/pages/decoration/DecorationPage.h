// A decoration screen. The player opens a category, carries one of its six toppings onto the dish,
// and may clear or replace it; nothing is ever wrong or due. The dessert's look is nothing but the
// frames of its layers, which the show button hands to the result screen.
#pragma once

#include <deque>
#include <optional>

#include "pages/decoration/DecorationTable.h"
#include "shell/RecipeRoute.h"
#include "shell/Screen.h"

namespace tovila {

class DecorationPage : public Screen {
 public:
  DecorationPage(GameRoot& root, const DecorationTable* table, const RecipeRoute& recipe);
  static std::string clipOf(const DecorationTable* table, const RecipeRoute&) {
    return table->dessert + "/decoration:screen";
  }

  void enter() override;

 private:
  struct Side {
    const DecorationSide& table;
    Node& bar;
    Clip& panel;
    Point barPlace = bar.position();
    double panelX = panel.x;
    std::optional<ScrollStrip> barStrip;
    std::optional<ScrollStrip> paletteStrip;

    const Category& category() const { return table.categories[panel.currentFrame() - 1]; }
  };

  void onPress(Node& button, Action action);
  void setUp(Side& side);
  void setUpPalette(Side& side);
  void scheduleIntro();

  void open(Side& side, int frame);
  void teach(const Side& side);
  void close(Side& side);
  void clear(const Category& category);
  void pick(const Category& category, int topping, const Node& item);
  void drop();
  void pointAt(const Node& target, const Clip& layer, int topping);
  void admire(const Node& layer);
  void show();

  Clip& layerOf(const Category& category) const { return dish_.clip(category.layer); }

  const DecorationTable& table_;
  const RecipeRoute& recipe_;
  Clip& dish_;
  Clip& lesson_ = view().clip("lesson");
  Clip& dropHint_ = view().clip("dropHint");
  std::deque<Side> sides_;
  const Category* carried_ = nullptr;
};

}  // namespace tovila
