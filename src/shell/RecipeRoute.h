// The way through one recipe, by the labels of its screens: the part of a recipe's row that the
// shell needs, which may not know the pages' tables. The rows are written in app/RecipeTable.cpp;
// the shell and every screen of a recipe find their way on here alone.
#pragma once

#include <string>
#include <vector>

#include "shell/SoundBank.h"

namespace tovila {

struct RecipeRoute {
  int number = 0;  // the position of its row, from 1
  std::string icon;
  bool introPanel = false;  // "menupage1" comes before the shop
  // A recipe is played within one restaurant game...
  std::string restaurant;
  // ...or shopped for, cooked and decorated on screens of its own.
  std::string shop, cooking;
  std::string advertBreak;  // after the cooking, or in the middle of the restaurant game
  std::string decoration, result;
  std::string replay;               // the way to start the cooking again
  void (SoundBank::*music)() = {};  // starts with the recipe

  // The screen that its icon leads to.
  std::string first() const {
    if (introPanel) return "menupage1";
    return restaurant.empty() ? shop : restaurant;
  }
  const std::string& afterAdvert() const { return restaurant.empty() ? decoration : restaurant; }
};

using RecipeRoutes = std::vector<RecipeRoute>;

}  // namespace tovila
