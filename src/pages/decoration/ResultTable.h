// What sets one result screen apart from the others. Strings name the screen's clips.
#pragma once

#include <string>
#include <vector>

#include "engine/Transitions.h"

namespace tovila {

struct ResultButton {
  std::string name;
  Compass from = Compass::Centre;  // the edge that it flies in from; without one it zooms in
};

struct ResultTable {
  std::string dessert;  // the folder of "decoration:result"
  std::string dish;
  std::string caption;
  std::string menu;
  ResultButton replay;
  ResultButton moreGames;
  // What is printed and saved; empty on the screens that lack those buttons.
  std::string picture;
  ResultButton print{};
  ResultButton save{};
};

}  // namespace tovila
