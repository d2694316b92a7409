// What sets one decoration screen apart from the others. Strings name the screen's clips; where
// those clips come to rest, and where their strips stop, is said by the art.
#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "engine/Transitions.h"
#include "pages/decoration/ScrollStrip.h"

namespace tovila {

// Frames 1 to 6 of a layer show its toppings, and those after the empty frame their previews.
inline constexpr int kToppingsPerCategory = 6;
inline constexpr int kEmptyLayer = 7;

struct Category {
  std::string button;
  ScrollStrip::Parts strip;
  std::string items;  // followed by 1 to 6
  int firstDragFrame = 0;
  std::string layer;
  int startFrame = kEmptyLayer;  // clearing leads back to it
  bool previews = false;         // the empty layer shows what is being carried
  bool dropsOnLayer = false;     // the rest of the dish does not count

  // A topping's path within the panel.
  std::string item(int topping) const {
    return strip.strip + '/' + items + std::to_string(topping);
  }
};

// A bar of categories and the panel that it opens, whose frame n shows category n. A bar without
// a strip stands where its panel does, and makes way for it.
struct DecorationSide {
  std::string bar;
  double barEntry = 0;        // its x before it slides in
  bool barComesDown = false;  // `barEntry` is its y
  ScrollStrip::Parts barStrip{};
  std::string panel;
  double panelEntryX = 0;
  Compass edge = Compass::Right;
  std::string close;
  std::string clear;
  std::vector<Category> categories;

  bool scrolls() const { return !barStrip.strip.empty(); }
};

struct DecorationTable {
  std::string dessert;  // the folder of "decoration:screen" and "dessert:options"
  std::string guide;
  double guideEntryX = 0;
  double guideX = 0;
  std::string dish;
  std::string moreGames;
  std::string menu;
  std::string show;
  bool clearFlashes = false;
  bool itemsGrow = false;  // under the pointer; otherwise they only click
  std::vector<DecorationSide> sides;
  std::source_location row = std::source_location::current();  // where the table writes it
};

}  // namespace tovila
