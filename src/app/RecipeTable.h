// The eight recipes, a row each, in the order of their icons on the menu. A row names a recipe's
// screens and the tables that they play, which lie in the recipe's own folder. It is written here
// since only app/ may name the tables of both the pages and the restaurants.
#pragma once

#include <optional>
#include <variant>

#include "pages/recipes/Recipes.h"
#include "restaurant/StageTable.h"
#include "shell/RecipeRoute.h"
#include "shell/Screen.h"

namespace tovila {

// What the six recipes of the pages play, screen by screen.
struct PageTables {
  std::variant<ListShop, ShopTable, TrolleyShop> shop;
  cooking::Recipe cooking;
  DecorationTable decoration;
  ResultTable result;
};

struct RecipeRow {
  RecipeRoute route;
  std::optional<PageTables> pages;
  const RestaurantRecipe* restaurant = nullptr;  // for a recipe that is played in a restaurant
};

const std::vector<RecipeRow>& recipeTable();
// The routes alone, for the shell.
const RecipeRoutes& recipeRoutes();
// The screens of one recipe. The shell makes those that pass the player on.
ScreenTable recipeScreens(const RecipeRow& row);

}  // namespace tovila
